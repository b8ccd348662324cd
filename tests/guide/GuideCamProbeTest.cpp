/*
 * Checks the camera trip that shows the player an off-screen place, and the pointer that turns
 * towards such a place. DoGuide waits out a delay, then either finishes at once because the target
 * is already in view, or locks the joystick, makes the camera follow the probe, travels out and
 * back, and returns both. The tests step the virtual clock frame by frame and read the outcome
 * from the joystick lock, from cam->player and from hasGuided, which turns true only at the end.
 * Both features rest on the same test of what counts as on screen.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CamFollower.h"
#include "park/GuideCamProbe.h"
#include "park/ParkPlayer.h"
#include "park/PlayerGuidePointer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UIRoot.h"

namespace {

// The park's camera over an avatar at the origin, looking down on it from behind.
struct GuideCamera : ::testing::Test {
  void SetUp() override {
    // A tick is 1/60 s, so the frame counts in the tests are seconds times 60.
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::UIRoot::inst();  // drives the UI timers
    eng::GameObject* camObj = eng::GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->AddComponent<eng::Camera>();
    cam = camObj->AddComponent<CamFollower>();
    cam->offsetStandPos = {0, 10, -8};
    cam->offsetStandRotate = {50, 0, 0};
    cam->useHandleFollow = false;
    avatar = eng::GameObject::Create("Avatar")->AddComponent<ParkPlayer>();
    avatar->UnlockJoystick(BreakJoyStickType::DUTY);
    // This is what the probe borrows: during a trip cam->player is the probe, and afterwards it
    // must be the avatar again.
    cam->player = avatar->gameObject();
    probe = eng::GameObject::Create("CamProbe")->AddComponent<GuideCamProbe>();
    // A one-way trip lasts distance / 10 seconds but at most 2: 12 units take 1.2 s, and 30 units
    // take 2 s instead of 3.
    probe->_speed = 10;
    probe->_maxDur = 2;
    probe->_delay = 0.5f;
    probe->_easeMover = eng::Ease::Linear;
    // Some tests ask what is on screen without ticking first, so the camera gets its first frame
    // here.
    eng::Engine::Tick();
  }
  void TearDown() override { eng::Engine::Shutdown(); }

  bool GuideLocked() const { return avatar->isLocked(BreakJoyStickType::GUIDE); }
  eng::Vec3 ProbePos() const { return probe->transform()->position(); }

  CamFollower* cam = nullptr;
  ParkPlayer* avatar = nullptr;
  GuideCamProbe* probe = nullptr;
};

}  // namespace

// Both axes accept fractions from 0.1 up to but not including 0.9. Since y is measured from the
// top, the limit that counts is the upper one in pixels: 864 gives 1 − 864/960 = 0.1 and is in,
// while 96 gives 0.9 and is out.
TEST(GuideScreenLimit, LowerEdgesCountUpperEdgesDoNot) {
  struct Case {
    float x, y, z;  // pixels from the bottom-left of a 540 × 960 screen; distance in front
    bool inside;
  };
  const Case cases[] = {
      {270, 480, 5, true},    {54, 480, 5, true},      {53.9f, 480, 5, false},
      {485.9f, 480, 5, true}, {486, 480, 5, false},     // x: 0.1 in, 0.9 out
      {270, 864, 5, true},    {270, 864.1f, 5, false},  // top of the screen is y fraction 0
      {270, 96.1f, 5, true},  {270, 96, 5, false},      // bottom: 1 − 96/960 = 0.9 is out
      {270, 480, 0, false},   {270, 480, -3, false},    // on or behind the camera's plane
  };
  eng::Screen::width = 540;
  eng::Screen::height = 960;
  for (const Case& c : cases)
    EXPECT_EQ(GuideCamProbe::IsScreenPointInLimit({c.x, c.y, c.z}), c.inside) << c.x << ", " << c.y << ", " << c.z;
}

TEST_F(GuideCamera, TargetsOnTheMainCameraScreen) {
  EXPECT_TRUE(GuideCamProbe::IsTargetInScreen({0, 0, 0}));
  EXPECT_TRUE(GuideCamProbe::IsTargetInScreen({2, 0, 3}));
  EXPECT_FALSE(GuideCamProbe::IsTargetInScreen({30, 0, 0}));
  // The camera stands near z = −8 and looks forward and down, so a point at its own height at z =
  // −20 is behind it.
  EXPECT_FALSE(GuideCamProbe::IsTargetInScreen({0, 10, -20})) << "behind the camera";
  cam->gameObject()->SetActive(false);
  EXPECT_FALSE(GuideCamProbe::IsTargetInScreen({0, 0, 0})) << "no camera, nothing on screen";
}

TEST_F(GuideCamera, OffScreenTargetTakesTwoSecondsOutAndTwoBackWithTheJoystickLocked) {
  // A lock for another reason is taken first, to show at the end that the trip releases only its
  // own.
  avatar->LockJoystick(BreakJoyStickType::UI);
  const eng::Vec3 target{30, 0, 0};
  probe->DoGuide(target);
  // Nothing before the delay.
  eng::Engine::TickFrames(27);
  EXPECT_FALSE(GuideLocked());
  EXPECT_EQ(cam->player.get(), avatar->gameObject());

  int startFrame = -1, farthestFrame = -1, endFrame = -1;
  float nearest = 1e9f;
  // The trip needs about 4.5 s with its delay; the limit of 6 s only stops the loop if it never
  // ends.
  for (int f = 0; f < 6 * 60 && endFrame < 0; ++f) {
    eng::Engine::Tick();
    if (startFrame < 0 && GuideLocked()) {
      startFrame = eng::Time::frameCount;
      EXPECT_EQ(cam->player.get(), probe->gameObject()) << "the camera follows the probe";
    }
    const float d = glm::distance(ProbePos(), target);
    // The turning point is the frame with the smallest distance to the target; the strict
    // comparison keeps the first one if the probe rests there.
    if (d < nearest) nearest = d, farthestFrame = eng::Time::frameCount;
    if (probe->hasGuided) endFrame = eng::Time::frameCount;
    // endFrame is set before this check because the lock is already gone in the frame where
    // hasGuided turns true.
    if (startFrame >= 0 && endFrame < 0) {
      EXPECT_TRUE(GuideLocked()) << "locked for the whole trip";
    }
  }
  ASSERT_GE(startFrame, 0);
  ASSERT_GE(endFrame, 0);
  EXPECT_NEAR(nearest, 0, 0.3f) << "the probe reaches the target";
  EXPECT_NEAR(farthestFrame - startFrame, 120, 2) << "2 s out (30 units at 10 per second, capped at 2 s)";
  EXPECT_NEAR(endFrame - farthestFrame, 120, 2) << "2 s back";
  EXPECT_NEAR(glm::distance(ProbePos(), avatar->transform()->position()), 0, 0.3f);
  EXPECT_FALSE(GuideLocked());
  EXPECT_TRUE(avatar->isLocked(BreakJoyStickType::UI)) << "other reasons stay";
  EXPECT_EQ(cam->player.get(), avatar->gameObject()) << "the camera is given back";
}

TEST_F(GuideCamera, ShortTripTakesDistanceOverSpeed) {
  const eng::Vec3 target{12, 0, 0};  // off screen, 1.2 s away
  probe->DoGuide(target);
  int startFrame = -1, endFrame = -1;
  for (int f = 0; f < 5 * 60 && endFrame < 0; ++f) {
    eng::Engine::Tick();
    if (startFrame < 0 && GuideLocked()) startFrame = eng::Time::frameCount;
    if (probe->hasGuided) endFrame = eng::Time::frameCount;
  }
  ASSERT_GE(startFrame, 0);
  // 12 units at 10 per second are 72 frames each way, 144 in all; the delay is not counted, as the
  // start is the first locked frame.
  EXPECT_NEAR(endFrame - startFrame, 144, 2);
}

TEST_F(GuideCamera, TargetAlreadyOnScreenMovesNothing) {
  const eng::Vec3 before = ProbePos();
  probe->DoGuide({2, 0, 3});
  // 29 frames stop one short of the delay and the next 3 pass it, so even a target in view is not
  // reported as shown early.
  eng::Engine::TickFrames(29);
  EXPECT_FALSE(probe->hasGuided);
  eng::Engine::TickFrames(3);
  EXPECT_TRUE(probe->hasGuided) << "shown once the delay is over";
  EXPECT_EQ(ProbePos(), before);
  EXPECT_FALSE(GuideLocked());
  EXPECT_EQ(cam->player.get(), avatar->gameObject());
}

TEST_F(GuideCamera, NewTargetDuringATripGivesTheCameraBackFirst) {
  probe->DoGuide({30, 0, 0});
  // 30 frames of delay and about 30 of travel leave the probe on its way out when the second
  // target arrives.
  eng::Engine::TickFrames(60);
  ASSERT_TRUE(GuideLocked());
  probe->DoGuide({-30, 0, 0});
  // The return happens inside DoGuide, before another tick, and the new target waits through a
  // full delay of its own.
  EXPECT_FALSE(GuideLocked());
  EXPECT_EQ(cam->player.get(), avatar->gameObject());
  EXPECT_FALSE(probe->hasGuided);
  eng::Engine::TickFrames(60);
  ASSERT_TRUE(GuideLocked());
  EXPECT_EQ(cam->player.get(), probe->gameObject());
  eng::Engine::TickFrames(5 * 60);
  EXPECT_TRUE(probe->hasGuided);
  EXPECT_FALSE(GuideLocked());
  EXPECT_EQ(cam->player.get(), avatar->gameObject()) << "never left on the probe";
}

TEST_F(GuideCamera, PointerTurnsToAFarOffScreenTargetAndHidesOtherwise) {
  eng::GameObject* pointerObj = eng::GameObject::Create("Pointer");
  eng::GameObject* arrow = eng::GameObject::Create("Arrow");
  arrow->transform()->SetParent(pointerObj->transform());
  auto* pointer = pointerObj->AddComponent<PlayerGuidePointer>();
  pointer->_objArrow = arrow;
  // Targets closer to the avatar than this get no arrow, even when they are off screen.
  pointer->_minShowDir = 4;
  avatar->transform()->SetPosition({1, 0, 1});
  eng::Engine::Tick();

  pointer->Guide2Pos({31, 0, 1});  // straight to the right, off screen
  eng::Engine::Tick();
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(glm::distance(pointerObj->transform()->position(), eng::Vec3(1, 0, 1)), 0, 1e-4f) << "at the avatar";
  EXPECT_NEAR(pointerObj->transform()->forward().x, 1, 1e-4f);

  pointer->Guide2Pos({3, 0, 3});  // on screen
  eng::Engine::Tick();
  EXPECT_FALSE(arrow->activeSelf());

  // With the camera off the screen test fails for any point, which leaves distance alone to
  // decide: from z = 1, 4.9 is 3.9 units away and hidden, 5.1 is 4.1 away and shown.
  cam->gameObject()->SetActive(false);  // nothing is on screen now
  pointer->Guide2Pos({1, 0, 4.9f});     // within 4 units
  eng::Engine::Tick();
  EXPECT_FALSE(arrow->activeSelf());
  pointer->Guide2Pos({1, 0, 5.1f});
  eng::Engine::Tick();
  EXPECT_TRUE(arrow->activeSelf());
}
