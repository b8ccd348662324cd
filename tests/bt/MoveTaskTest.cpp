// Movement tasks over the NavAgent on the tree's object: the start lets it move at the tree's speed,
// the destination follows a moving target, leaving the task resets the agent's path; a queue place
// found again every tick beside the walk is followed until the finder fails.
#include "platform/bt/Conditional.h"
#include "platform/bt/MoveTask.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/BoxCollider.h"
#include "tests/bt/BtFixture.h"

namespace {

// Writes a place that moves up by one unit a tick for `ticks` ticks, then fails (no queue any more).
class MovingPlace : public eng::bt::Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("posInQueue", &MovingPlace::posInQueue).Add("ticks", &MovingPlace::ticks);
  }
  eng::bt::SharedVec3 posInQueue;
  int ticks = 3;
  eng::bt::Status OnUpdate() override {
    if (_done >= ticks) return eng::bt::Status::Failure;
    posInQueue.Set(eng::Vec3(static_cast<float>(10 - _done++), 0, 0));
    return eng::bt::Status::Success;
  }

 private:
  int _done = 0;  // run state of the whole queue, kept over re-entries
};

}  // namespace

ENG_REGISTER_TASK(MovingPlace);

namespace {

using bttest::BtFixture;
using eng::Vec3;

class MoveTasks : public BtFixture {};

// The agent's destination, on the ground (the mesh lies a little above the collider's top).
::testing::AssertionResult Near(const Vec3& got, const Vec3& want) {
  if (glm::length(got - want) < 0.2f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ")";
}

eng::NavAgent* Agent(eng::BehaviorTree* bt) { return bt->gameObject()->GetComponent<eng::NavAgent>(); }

// A walker on flat ground 40 × 40 whose top is at y = 0.
eng::BehaviorTree* WithAgent(const std::string& tree) {
  eng::GameObject* ground = eng::GameObject::Create("Ground");
  ground->transform()->SetPosition(Vec3(0, -0.5f, 0));
  ground->AddComponent<eng::BoxCollider>()->SetSize({40, 1, 40});
  ground->AddComponent<eng::NavSurface>();
  eng::GameObject* g = eng::GameObject::Create("walker");
  g->AddComponent<eng::NavAgent>();
  return BtFixture::Run(tree, false, g);
}

TEST_F(MoveTasks, SeekLetsTheAgentMoveAtTheTreesSpeedAndFollowsTheTarget) {
  Tree("Seek", R"({"variables": {"DesireSpeed": {"type": "float", "value": 2.25}, "goal": {"type": "position"}},
                   "root": {"type": "Seek", "speed": {"var": "DesireSpeed"}, "targetPosition": {"var": "goal"}}})");
  eng::BehaviorTree* bt = WithAgent("Seek");
  eng::NavAgent* agent = Agent(bt);
  agent->SetCanMove(false);
  bt->SetVariable("goal", Vec3(4, 0, 2));
  eng::Engine::Tick();
  EXPECT_TRUE(agent->canMove());
  EXPECT_EQ(agent->speed(), 2.25f);
  EXPECT_TRUE(agent->hasDestination());
  EXPECT_TRUE(Near(agent->destination(), Vec3(4, 0, 2)));
  bt->SetVariable("goal", Vec3(-3, 0, 1));
  eng::Engine::Tick();
  EXPECT_TRUE(Near(agent->destination(), Vec3(-3, 0, 1))) << "the seek reads its target every tick";
  bt->DisableBehavior();
  EXPECT_FALSE(agent->hasDestination()) << "leaving the task resets the path";
}

TEST_F(MoveTasks, SeekWithAGoneTargetObjectFails) {
  Tree("Follow", R"({"variables": {"objPlayer": {"type": "object"}},
                     "root": {"type": "Seek", "target": {"var": "objPlayer"}}})");
  eng::BehaviorTree* bt = WithAgent("Follow");
  eng::GameObject* player = eng::GameObject::Create("player");
  player->transform()->SetPosition(Vec3(1, 0, 5));
  bt->SetVariable("objPlayer", player);
  eng::Engine::Tick();
  EXPECT_TRUE(Near(Agent(bt)->destination(), Vec3(1, 0, 5)));
  EXPECT_TRUE(bt->isRunning());
  eng::DestroyImmediate(player);
  eng::Engine::Tick();
  EXPECT_EQ(bt->status(), eng::bt::Status::Failure);
}

TEST_F(MoveTasks, APlaceFoundEveryTickBesideTheWalkIsFollowedUntilTheFinderFails) {
  Tree("Queue", R"({"variables": {"posInQueue": {"type": "position"}},
    "root": {"type": "Parallel", "policy": "first", "children": [
      {"type": "Repeater", "forever": true, "until": "failure",
       "child": {"type": "MovingPlace", "posInQueue": {"var": "posInQueue"}, "ticks": 3}},
      {"type": "Repeater", "forever": true, "child": {"type": "Sequence", "children": [
        {"type": "Seek", "targetPosition": {"var": "posInQueue"}}, {"type": "Wait", "seconds": 0.2}]}}]}})");
  eng::BehaviorTree* bt = WithAgent("Queue");
  eng::NavAgent* agent = Agent(bt);
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    eng::Engine::Tick();
    xs.push_back(std::round(agent->destination().x));
  }
  EXPECT_EQ(xs, (std::vector<float>{10, 9, 8})) << "the walk takes the new place in the same tick";
  EXPECT_TRUE(bt->isRunning());
  eng::Engine::Tick();
  EXPECT_EQ(bt->status(), eng::bt::Status::Success) << "the finder failed: the parallel ends";
  EXPECT_FALSE(agent->hasDestination()) << "and the walk was aborted";
}

TEST_F(MoveTasks, AMoveTaskWithoutAnAgentWarnsOnce) {
  Tree("Seek", R"({"root": {"type": "Seek", "targetPosition": [1, 0, 1]}})");
  eng::LogCapture log;
  eng::BehaviorTree* bt = Run("Seek");
  eng::Engine::TickFrames(3);
  EXPECT_TRUE(bt->isRunning());
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("Seek on 'Seek' has no NavAgent to move"));
}

}  // namespace
