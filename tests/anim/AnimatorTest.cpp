/*
 * Runs animator controllers on a virtual clock and checks which state is current, how far its
 * cycle has gone and how the named child transforms are posed. The fixture builds a small
 * character and gives it a controller parsed from JSON text; tests then set parameters, tick the
 * engine and read the state back. A parameter change shows in the state after a tick, while Play
 * changes the state at once. The last two tests leave the fixture aside: one loads the shipped
 * controller files and feeds the parser bad text, the other starts its own engine to work a door.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

using namespace eng;

namespace {

// Times are in seconds and exitTime is a share of the clip, so Wave leaves after its full 0.5 s.
// Of these transitions only Idle to Walk has a blend duration. The tests count ticks against these
// lengths, so changing one here means recounting there.
const char* kController = R"({
  "parameters": [{"name": "speed", "type": "float"}, {"name": "isSit", "type": "bool"},
                 {"name": "typeEmo", "type": "int"}, {"name": "playEmo", "type": "trigger"}],
  "default": "Idle",
  "states": [{"name": "Idle", "clip": "idle", "length": 2},
             {"name": "Walk", "clip": "walk", "length": 0.8, "speedParameter": "speed"},
             {"name": "Sit", "clip": "sit", "length": 1},
             {"name": "Wave", "clip": "emote", "length": 0.5, "loop": false}],
  "transitions": [
    {"from": "Idle", "to": "Walk", "duration": 0.2, "conditions": [{"param": "speed", "mode": "greater", "value": 0.1}]},
    {"from": "Walk", "to": "Idle", "conditions": [{"param": "speed", "mode": "less", "value": 0.1}]},
    {"from": "Any", "to": "Sit", "conditions": [{"param": "isSit", "mode": "if"}]},
    {"from": "Sit", "to": "Idle", "conditions": [{"param": "isSit", "mode": "ifnot"}]},
    {"from": "Idle", "to": "Wave", "conditions": [{"param": "playEmo", "mode": "if"}, {"param": "typeEmo", "mode": "equals", "value": 2}]},
    {"from": "Wave", "to": "Idle", "exitTime": 1}]
})";

// A character: root with Body, Head, arms and legs below it (the legs one level deeper).
struct AnimatorFixture : ::testing::Test {
  GameObject* root = nullptr;
  Animator* anm = nullptr;
  Transform* leftLeg = nullptr;
  Transform* body = nullptr;

  void SetUp() override {
    // Each tick is exactly 0.02 s, which lets the tests turn frame counts into clip times.
    Engine::Init(std::make_unique<VirtualClock>(0.02));
    root = GameObject::Create("Tourist");
    GameObject* b = GameObject::Create("Body", root->transform());
    b->transform()->SetLocalPosition({0, 1, 0});
    body = b->transform();
    // The clips find the parts they pose by these names, so renaming a child would leave it still.
    for (const char* n : {"Head", "LeftArm", "RightArm"}) GameObject::Create(n, body);
    GameObject* hips = GameObject::Create("Hips", root->transform());
    leftLeg = GameObject::Create("LeftLeg", hips->transform())->transform();
    GameObject::Create("RightLeg", hips->transform());
    anm = root->AddComponent<Animator>();
    anm->SetController(std::shared_ptr<const AnimatorController>(AnimatorController::Parse(kController, "test")));
  }
  void TearDown() override { Engine::Shutdown(); }
};

}  // namespace

TEST_F(AnimatorFixture, ParametersDriveTransitionsAndClipsPoseNamedChildren) {
  Engine::TickFrames(5);
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Idle"));
  EXPECT_NEAR(EulerAngles(leftLeg->localRotation()).x, 0, 1e-3);
  anm->SetFloat("speed", 1);
  Engine::Tick();
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Walk"));
  EXPECT_TRUE(anm->IsInTransition());
  Engine::TickFrames(10);  // 0.2 s blend done
  EXPECT_FALSE(anm->IsInTransition());
  Engine::TickFrames(5);  // a quarter of the 0.8 s stride: the leg swings fully forward
  const AnimatorStateInfo walk = anm->GetCurrentStateInfo();
  // Sixteen ticks have counted: the one that switched state, ten for the blend and five more. That
  // is 0.32 s of 0.8 s, or 0.4 of the cycle.
  EXPECT_NEAR(walk.normalizedTime, 16 * 0.02f / 0.8f, 1e-3);
  // Jumping to a quarter of the cycle and stepping by zero applies the pose without moving time,
  // so the peak of the swing can be compared exactly.
  anm->Play("Walk", 0, 0.25f);
  anm->Step(0);
  EXPECT_NEAR(leftLeg->localEulerAngles().x, 25, 0.05f);
  EXPECT_GT(body->localPosition().y, 1.04f);  // the bob lifts the body from its rest height
  anm->SetFloat("speed", 0);
  // Walk to Idle names no duration, so two ticks are enough to switch and bring the leg back to
  // rest.
  Engine::TickFrames(2);
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Idle"));
  EXPECT_NEAR(leftLeg->localEulerAngles().x, 0, 1e-3);  // back to rest
}

TEST_F(AnimatorFixture, SpeedParameterAndAnimatorSpeedScaleTheCycle) {
  // The parameter also keeps Walk running: below 0.1 its transition to Idle would fire. Here the
  // two factors cancel, 2 × 0.5 = 1, so 0.4 s of a 0.8 s clip is half a cycle.
  anm->SetFloat("speed", 2);
  anm->speed = 0.5f;
  anm->Play("Walk");
  Engine::TickFrames(20);  // 0.4 s at 2 × 0.5
  EXPECT_NEAR(anm->GetCurrentStateInfo().normalizedTime, 0.5f, 1e-3);
}

TEST_F(AnimatorFixture, TriggerFiresOnceAndNonLoopingStateExits) {
  // Wave needs both the trigger and type 2. A transition that fails on its other condition leaves
  // the trigger set, so correcting the type is enough to fire it later.
  anm->SetInteger("typeEmo", 1);
  anm->SetTrigger("playEmo");
  Engine::Tick();
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Idle"));  // wrong emote type: the trigger waits
  anm->SetInteger("typeEmo", 2);
  Engine::Tick();
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Wave"));
  EXPECT_FALSE(anm->GetBool("playEmo"));  // consumed
  // Wave lasts 25 ticks; one more lets the exit at its end take effect.
  Engine::TickFrames(26);
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Idle"));
  Engine::TickFrames(30);
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Idle"));  // no second wave
}

TEST_F(AnimatorFixture, AnyStateAndPlayAtRandomPointOfCycle) {
  anm->SetBool("isSit", true);
  Engine::Tick();
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Sit"));
  EXPECT_NEAR(leftLeg->localEulerAngles().x, 270, 0.05f);  // -90 as an angle in [0, 360)
  Engine::TickFrames(5);
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Sit"));  // any-state never restarts its own state
  anm->SetBool("isSit", false);
  anm->Play("Walk", 0, 0.7f);
  // No tick lies between Play and this read, so the new state and its start point must be visible
  // immediately.
  EXPECT_NEAR(anm->GetCurrentStateInfo().normalizedTime, 0.7f, 1e-6);
  anm->Play("Nowhere", 0, 0.2f);  // unknown states change nothing
  EXPECT_TRUE(anm->GetCurrentStateInfo().IsName("Walk"));
  anm->SetFloat("unknown", 3);  // unknown parameters are ignored
  EXPECT_FALSE(anm->HasParameter("unknown"));
}

TEST_F(AnimatorFixture, WithoutControllerNothingHappens) {
  GameObject* g = GameObject::Create("Bare");
  auto* bare = g->AddComponent<Animator>();
  // Without a controller, parameter and state calls are accepted and do nothing, so callers need
  // not check first.
  bare->SetBool("dead", true);
  bare->Play("Driving", 0, 0.5f);
  Engine::Tick();
  EXPECT_FALSE(bare->HasController());
  EXPECT_EQ(bare->GetCurrentStateInfo().name, "");
}

TEST(AnimatorContent, EveryControllerFileLoads) {
  const auto dir = Paths::ResourcesDir() / "Animators";
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(dir)) {
    // Load takes a resource path without its extension, hence the stem.
    const std::string path = "Animators/" + e.path().stem().string();
    EXPECT_TRUE(AnimatorController::Load(path)) << path;
    ++files;
  }
  // A lower bound on the count keeps the test from passing on an empty folder.
  EXPECT_GE(files, 6);
  LogCapture log;
  // A missing file gives an empty result, whereas the malformed texts below throw.
  EXPECT_FALSE(AnimatorController::Load("Animators/None"));
  EXPECT_THROW(AnimatorController::Parse(R"({"states": [{"name": "A", "clip": "moonwalk"}]})", "bad"),
               std::runtime_error);
  // B is not among the declared states, so the transition has nowhere to lead.
  EXPECT_THROW(AnimatorController::Parse(R"({"states": [{"name": "A"}], "transitions": [{"to": "B"}]})", "bad"),
               std::runtime_error);
  EXPECT_THROW(AnimatorController::Parse("{", "bad"), std::runtime_error);
}

TEST(AnimatorContent, DoorOpensAndClosesItsDoorChild) {
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  GameObject* bus = GameObject::Create("Bus");
  Transform* door = GameObject::Create("Door", bus->transform())->transform();
  auto* anm = bus->AddComponent<Animator>();
  anm->SetController("Animators/Door");
  anm->SetBool("isOpen", true);
  // Half a second is enough for the door to reach its full 90 degrees, and the same again brings
  // it back.
  Engine::TickFrames(25);
  EXPECT_NEAR(door->localEulerAngles().y, 90, 0.05f);
  anm->SetBool("isOpen", false);
  Engine::TickFrames(25);
  EXPECT_NEAR(door->localEulerAngles().y, 0, 0.05f);
  Engine::Shutdown();
}
