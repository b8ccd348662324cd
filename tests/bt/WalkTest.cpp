// Trees walking agents on a real navigation mesh: a seek arrives, a followed object is caught up
// with once it stops, and an aborted walk leaves the agent standing where it was.
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "tests/bt/BtFixture.h"

namespace {

using bttest::BtFixture;
using eng::Vec3;

class Walks : public BtFixture {
 protected:
  void SetUp() override {
    BtFixture::SetUp();
    eng::GameObject* ground = eng::GameObject::Create("Ground");
    // A box one unit high centred at y = -0.5 has its top at y = 0. It reaches from -20 to 20 on
    // both sides, so the goals used below, the farthest at x = 15, lie on it.
    ground->transform()->SetPosition(Vec3(0, -0.5f, 0));
    ground->AddComponent<eng::BoxCollider>()->SetSize({40, 1, 40});
    ground->AddComponent<eng::NavSurface>();
  }
  eng::BehaviorTree* Walker(const std::string& tree, const Vec3& at) {
    eng::GameObject* g = eng::GameObject::Create("walker");
    // The place is set before the agent is added, so the agent begins its life on the spot it
    // walks from.
    g->transform()->SetPosition(at);
    g->AddComponent<eng::NavAgent>();
    return Run(tree, false, g);
  }
  // Distance over the ground only: a small difference in height between agent and goal does not
  // count against an arrival.
  static float Flat(const Vec3& a, const Vec3& b) { return glm::length(eng::Vec2(a.x - b.x, a.z - b.z)); }
  static Vec3 Pos(eng::BehaviorTree* bt) { return bt->transform()->position(); }
  // Ticks until `done` holds or the given game time is used up, and returns which of the two it
  // was. The condition is tested after each tick, so at least one frame is played even if it held
  // before.
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
};

TEST_F(Walks, ASeekArrivesAtItsPositionAtTheTreesSpeed) {
  Tree(
      "Go",
      R"({"variables": {"DesireSpeed": {"type": "float", "value": 2}, "goal": {"type": "position", "value": [6, 0, 3]}},
                 "root": {"type": "Seek", "speed": {"var": "DesireSpeed"}, "targetPosition": {"var": "goal"}}})");
  eng::BehaviorTree* bt = Walker("Go", Vec3(0));
  const float start = eng::Time::time;
  ASSERT_TRUE(PlayUntil(10, [&] { return !bt->isRunning(); })) << "still walking";
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
  EXPECT_LT(Flat(Pos(bt), Vec3(6, 0, 3)), 0.5f);
  // The straight way is about 6.71 units, or 3.35 s at 2 units a second. The 0.2 s taken off
  // leaves room for stopping a little short, so anything under about 3.15 s means the speed was
  // ignored.
  EXPECT_GT(eng::Time::time - start, glm::length(Vec3(6, 0, 3)) / 2 - 0.2f) << "no faster than the tree's speed";
}

TEST_F(Walks, AFollowedObjectIsCaughtUpWithOnceItStops) {
  Tree("Follow", R"({"variables": {"objPlayer": {"type": "object"}},
                     "root": {"type": "Seek", "target": {"var": "objPlayer"}}})");
  // The walker starts 4 units behind the player, who goes from x = -4 to x = 0 during the loop
  // below.
  eng::BehaviorTree* bt = Walker("Follow", Vec3(-8, 0, 0));
  eng::GameObject* player = eng::GameObject::Create("player");
  player->transform()->SetPosition(Vec3(-4, 0, 0));
  bt->SetVariable("objPlayer", player);
  for (int i = 0; i < 120; ++i) {  // two seconds walking away at 2 units a second
    // The player moves before the tick, so the seek already sees the new place in that tick.
    player->transform()->Translate(Vec3(2 * kFrame, 0, 0));
    eng::Engine::Tick();
  }
  EXPECT_TRUE(bt->isRunning()) << "the player kept ahead";
  ASSERT_TRUE(PlayUntil(10, [&] { return !bt->isRunning(); }));
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
  EXPECT_LT(Flat(Pos(bt), player->transform()->position()), 0.5f);
}

TEST_F(Walks, AnAbortedWalkLeavesTheAgentStandingWhereItWas) {
  // With the policy "first" the end of the one-second wait ends the parallel, and that aborts the
  // seek while its goal is still far off.
  Tree("Stop", R"({"root": {"type": "Parallel", "policy": "first", "children": [
    {"type": "Wait", "seconds": 1}, {"type": "Seek", "targetPosition": [15, 0, 0]}]}})");
  eng::BehaviorTree* bt = Walker("Stop", Vec3(0));
  ASSERT_TRUE(PlayUntil(3, [&] { return !bt->isRunning(); }));
  const Vec3 stopped = Pos(bt);
  EXPECT_GT(stopped.x, 1.5f) << "it walked for a second";
  // Two more seconds without a run: an agent that kept its path would go on towards x = 15, while
  // the half unit allows for coming to a halt.
  eng::Engine::TickFrames(120);
  EXPECT_LT(Flat(Pos(bt), stopped), 0.5f) << "and then stood";
  EXPECT_FALSE(bt->gameObject()->GetComponent<eng::NavAgent>()->hasDestination());
}

}  // namespace
