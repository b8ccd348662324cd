// A frame of a hundred running trees allocates nothing, variables set by name from code included.
#include "platform/core/CountingNew.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "tests/bt/BtFixture.h"
#include "tests/bt/TourSizedTree.h"

namespace {

using bttest::BtFixture;

// Sets variables by name every frame, as the robot and the guide do.
struct Feeder : eng::Component {
  // Set right after the component is added and before the first tick, so Update uses it without a
  // check.
  eng::Ref<eng::BehaviorTree> tree;
  int frame = 0;
  void Update() override {
    ++frame;
    // The values change from frame to frame, money running from 20 to 26, so the count covers real
    // writes and not repeats of one value.
    tree->SetVariable("time2Pay", frame % 2 == 0);
    tree->SetVariable("money", 20 + frame % 7);
  }
};

class TreeAllocations : public BtFixture {};

TEST_F(TreeAllocations, AFrameOfAHundredTreesAllocatesNothing) {
  Tree("Tour", bttest::kTourSizedTree);
  Tree("Walk", R"({"variables": {"goal": {"type": "position"}, "DesireSpeed": {"type": "float", "value": 2}},
    "root": {"type": "Repeater", "forever": true, "child": {"type": "Sequence", "children": [
      {"type": "Seek", "speed": {"var": "DesireSpeed"}, "targetPosition": {"var": "goal"}},
      {"type": "Wait", "seconds": 0.1}]}}})");
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  // The box is 1 high and centred at -0.5, which puts its top at y = 0, where the walkers stand.
  ground->transform()->SetPosition({0, -0.5f, 0});
  ground->AddComponent<eng::BoxCollider>()->SetSize({60, 1, 60});
  ground->AddComponent<eng::NavSurface>();
  std::vector<eng::BehaviorTree*> walkers;
  for (int i = 0; i < 100; ++i) {
    eng::BehaviorTree* bt = Run("Tour", true);
    bt->gameObject()->AddComponent<Feeder>()->tree = bt;
    bt->SetVariable("objPlayer", ground);
    // Every tenth round adds a walker, ten in all, spread from x = -20 to 16. With the hundred
    // tours that makes 110 trees.
    if (i % 10 == 0) {
      eng::GameObject* g = eng::GameObject::Create("walker");
      g->transform()->SetPosition({static_cast<float>(i) * 0.4f - 20, 0, 0});
      g->AddComponent<eng::NavAgent>();
      walkers.push_back(Run("Walk", true, g));
    }
  }
  // Warm-up: whatever allocates once at the start does so here, before the count is taken. The
  // goals are also set before it, and stay put while it runs.
  eng::Engine::TickFrames(30);
  for (size_t i = 0; i < walkers.size(); ++i)
    walkers[i]->SetVariable("goal", eng::Vec3(static_cast<float>(i) * 3 - 15, 0, 10));

  const long before = eng::HeapCount::allocations();
  eng::Engine::TickFrames(300);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "allocations over 300 frames of 110 trees";
  // A walk tree still running at the end shows that the zero was not won by trees that had
  // stopped.
  EXPECT_TRUE(walkers[0]->isRunning());
}

}  // namespace
