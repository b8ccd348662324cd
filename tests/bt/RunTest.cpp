// How a tree's run begins and ends: restarts reset what ran, disabling ends running tasks and
// completes the run, enabling again wakes the tasks first; variables outlive restarts.
#include "platform/bt/TaskRegistry.h"
#include "tests/bt/BtFixture.h"

namespace {

// Disables its own tree from its update, as game code reacting during a tick would.
class DisableOwnTree : public eng::bt::Action {
 public:
  eng::bt::Status OnUpdate() override {
    // The call lands in the middle of the tree's own tick. Returning Running keeps this task from
    // finishing by itself, so only the disabling can end the run.
    tree()->DisableBehavior();
    return eng::bt::Status::Running;
  }
};

}  // namespace

ENG_REGISTER_TASK(DisableOwnTree);

namespace {

using bttest::BtFixture;
using bttest::Notes;

class Runs : public BtFixture {};

// Takes the notes since the last call as one line and empties the shared log, so each expectation
// sees only what happened after the one before. The ":update" notes are dropped because they would
// repeat with every tick a task runs.
std::string Steps() {
  std::string s;
  for (auto& n : Notes())
    if (n.find(":update") == std::string::npos) s += (s.empty() ? "" : " ") + n;
  Notes().clear();
  return s;
}

// "a" fails in its first update, so the selector moves on to "b", which runs for one tick and
// succeeds in the next. That success ends the selector, so "never" is woken but not started.
const char* kTwoSteps = R"({"variables": {"count": {"type": "int"}},
  "root": {"type": "Selector", "children": [
    {"type": "Probe", "name": "a", "script": "F"},
    {"type": "Probe", "name": "b", "script": "RS"},
    {"type": "Probe", "name": "never"}]}})";

TEST_F(Runs, ARestartResetsTheTasksThatRanAndKeepsTheVariables) {
  Tree("Two", kTwoSteps);
  eng::BehaviorTree* bt = Run("Two", true);
  EXPECT_EQ(Steps(), "a:awake b:awake never:awake");
  bt->SetVariable("count", 4);
  // The first tick ends "a" and starts "b", the second ends "b" and the run. The restart waits for
  // the third tick, so Success can still be read here.
  eng::Engine::TickFrames(2);
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
  EXPECT_EQ(Steps(), "a:start a:end b:start b:end");
  eng::Engine::Tick();
  EXPECT_EQ(Steps(), "a:reset b:reset a:start a:end b:start") << "the restart resets first, then enters once";
  EXPECT_EQ(bt->GetVariable<int>("count"), 4);
  EXPECT_TRUE(bt->isRunning());
}

TEST_F(Runs, DisablingEndsTheRunningTasksAndEnablingWakesThemAgain) {
  Tree("Two", kTwoSteps);
  eng::BehaviorTree* bt = Run("Two", true);
  eng::Engine::Tick();
  Steps();
  bt->DisableBehavior();
  EXPECT_FALSE(bt->isRunning());
  // Only "b" was running, so only it ends; the completion then reaches all three tasks, even the
  // one that was not entered.
  EXPECT_EQ(Steps(), "b:end a:complete b:complete never:complete");
  eng::Engine::TickFrames(3);
  EXPECT_EQ(Steps(), "") << "a disabled tree does not tick";
  bt->EnableBehavior();
  // All this happens inside the enabling, before any tick. Only the tasks that had run are reset,
  // and starting waits for the next tick.
  EXPECT_EQ(Steps(), "a:awake b:awake never:awake a:reset b:reset");
  eng::Engine::Tick();
  EXPECT_EQ(Steps(), "a:start a:end b:start");
}

TEST_F(Runs, TheComponentSwitchesTheTreeAndStartWhenEnabledWaitsForTheGame) {
  Tree("Two", kTwoSteps);
  eng::GameObject* g = eng::GameObject::Create("agent");
  // The object stays inactive until the path and the flag are set, so its activation finds both in
  // place.
  g->SetActive(false);
  auto* bt = g->AddComponent<eng::BehaviorTree>();
  bt->tree.path = "AI/Two";
  bt->startWhenEnabled = false;
  g->SetActive(true);
  eng::Engine::TickFrames(2);
  EXPECT_FALSE(bt->isRunning());
  EXPECT_EQ(Steps(), "a:awake b:awake never:awake");
  // The tasks were already woken at activation, so this first enabling adds no second awake.
  bt->EnableBehavior();
  eng::Engine::Tick();
  EXPECT_EQ(Steps(), "a:start a:end b:start");
  g->SetActive(false);
  EXPECT_EQ(Steps(), "b:end a:complete b:complete never:complete") << "deactivating the object ends the run";
  // The flag is still false, yet the run begins again without another call to EnableBehavior.
  g->SetActive(true);
  eng::Engine::Tick();
  EXPECT_EQ(Steps(), "a:awake b:awake never:awake a:reset b:reset a:start a:end b:start");
  eng::DestroyImmediate(g);
  EXPECT_EQ(Steps(), "b:end a:complete b:complete never:complete");
}

TEST_F(Runs, ATaskThatDisablesItsTreeEndsTheRunAfterTheTick) {
  Tree("Self", R"({"root": {"type": "Parallel", "children": [
    {"type": "Probe", "name": "a", "script": "R"}, {"type": "DisableOwnTree"}, {"type": "Probe", "name": "c", "script": "R"}]}})");
  eng::BehaviorTree* bt = Run("Self");
  Steps();
  eng::Engine::Tick();
  // "c" stands after the disabling child and still starts, which shows that the disabling is held
  // back until the tick is over.
  EXPECT_EQ(Steps(), "a:start c:start a:end c:end a:complete c:complete") << "the tick finishes before the run ends";
  EXPECT_FALSE(bt->isRunning());
}

TEST_F(Runs, WaitCountsGameTime) {
  Tree("Wait", R"({"variables": {"pause": {"type": "float", "value": 0.5}},
                   "root": {"type": "Wait", "seconds": {"var": "pause"}}})");
  eng::BehaviorTree* bt = Run("Wait");
  int frames = 0;
  // The cap of 600 frames, ten seconds of game time, turns a wait that does not end into a failed
  // count instead of a hanging test.
  while (bt->isRunning() && frames < 600) {
    eng::Engine::Tick();
    ++frames;
  }
  EXPECT_NEAR(frames, 30, 1) << "half a second at 60 frames a second";
  EXPECT_EQ(bt->status(), eng::bt::Status::Success);
}

}  // namespace
