// The avatar on the virtual clock: the joystick's lock reasons, walking at full speed for any
// push, and the investing object shown only after standing still.
#include "tests/slots/ParkFixture.h"

#include "platform/core/Log.h"

TEST_F(ParkFixture, EveryLockReasonMustGoBeforeTheJoystickShows) {
  MakePlayer({0, 0, 0});
  eng::GameObject* joy = player->_objJoystick.get();
  EXPECT_TRUE(joy->activeSelf()) << "working in the park clears the duty lock";
  player->LockJoystick(BreakJoyStickType::UI);
  player->LockJoystick(BreakJoyStickType::GUIDE);
  // Each reason holds its own bit: UI is bit 0 and GUIDE bit 2, giving 0b101. Dropping GUIDE
  // leaves 1, the value logged below, and the stick shows only at 0.
  EXPECT_EQ(player->markBreakedStick(), 0b101);
  EXPECT_FALSE(joy->activeSelf());
  player->UnlockJoystick(BreakJoyStickType::GUIDE);
  EXPECT_FALSE(joy->activeSelf()) << "the window still needs the screen";
  eng::LogCapture log;
  player->LogJoystickState();
  EXPECT_TRUE(log.Contains("Joystick state is 1"));
  player->UnlockJoystick(BreakJoyStickType::UI);
  EXPECT_TRUE(joy->activeSelf());
  player->OffDutyInPark();
  EXPECT_TRUE(player->isLocked(BreakJoyStickType::DUTY));
  EXPECT_FALSE(joy->activeSelf());
}

TEST_F(ParkFixture, LockingWhileTheFingerPushesStopsTheAvatarAtOnce) {
  MakePlayer({0, 0, 0});
  Push({0, 1}, 1);
  Play(0.2f);
  ASSERT_GT(player->curSpeed(), 0);
  player->LockJoystick(BreakJoyStickType::UI);
  // Read straight after the lock with no tick between, so even one more frame of walking, about
  // 0.1 units, would break the 0.01 limit.
  const eng::Vec3 at = player->transform()->position();
  Play(0.2f);
  EXPECT_EQ(player->curSpeed(), 0);
  EXPECT_LT(glm::length(player->transform()->position() - at), 0.01f);
  // The finger still down gives no direction again once the lock goes.
  player->UnlockJoystick(BreakJoyStickType::UI);
  Play(0.2f);
  EXPECT_EQ(player->curSpeed(), 0);
}

class PushShare : public ParkFixture, public ::testing::WithParamInterface<float> {};

TEST_P(PushShare, AnyPushWalksAtFullSpeed) {
  MakePlayer({0, 0, 0});
  Push({1, 0}, GetParam());
  // Push has already ticked with the stick moved, so the start is read after it. One second at
  // speed 6 then gives 6 units, and the tolerance of 0.15 is about one and a half frames of
  // walking.
  const eng::Vec3 from = player->transform()->position();
  Play(1);
  const eng::Vec3 moved = player->transform()->position() - from;
  EXPECT_NEAR(moved.x, player->_desireSpeed, 0.15f);
  EXPECT_NEAR(moved.z, 0, 0.05f);
  EXPECT_FLOAT_EQ(player->curSpeed(), player->_desireSpeed);
  EXPECT_GT(player->transform()->forward().x, 0.99f) << "it faces where it walks";
}

// From a slight push to the full radius; the same expected speed for all three shows that the
// share does not scale it.
INSTANTIATE_TEST_SUITE_P(Shares, PushShare, ::testing::Values(0.1f, 0.5f, 1.0f));

TEST_F(ParkFixture, StandingShorterThanTheDelayNeverShowsTheInvestingObject) {
  MakePlayer({0, 0, 0}, 0.3f);
  eng::GameObject* cfoObj = player->objCFO();
  // Stop and go: stand 0.2 s, walk 0.2 s, over and over.
  for (int round = 0; round < 4; ++round) {
    // 12 frames are 0.2 s, below the delay of 0.3 s. The four stands add up to 0.8 s, so the
    // object would show if walking did not restart the wait.
    for (int i = 0; i < 12; ++i) {
      eng::Engine::Tick();
      ASSERT_FALSE(cfoObj->activeSelf()) << "round " << round << " frame " << i;
    }
    Push({0, 1}, 0.5f);
    Play(0.2f);
    Lift();
    ASSERT_FALSE(cfoObj->activeSelf());
  }
}

TEST_F(ParkFixture, StandingLongerShowsTheInvestingObjectOnceUntilTheNextStep) {
  MakePlayer({0, 0, 0}, 0.3f);
  eng::GameObject* cfoObj = player->objCFO();
  int shows = 0;
  bool was = false;
  for (int i = 0; i < 90; ++i) {
    eng::Engine::Tick();
    // Counts changes from hidden to shown rather than frames shown, so flickering within the 1.5 s
    // would give more than one.
    if (cfoObj->activeSelf() && !was) ++shows;
    was = cfoObj->activeSelf();
    // Index 14 is the 15th tick, and 15 / 60 is 0.25 s.
    if (i == 14) {
      EXPECT_FALSE(was) << "0.25 s is not long enough";
    }
  }
  EXPECT_EQ(shows, 1);
  EXPECT_TRUE(cfoObj->activeSelf());
  // Push runs just two ticks, and the stick is moved only before the second, so the object must
  // hide on the first frame of walking.
  Push({0, 1}, 0.3f);
  EXPECT_FALSE(cfoObj->activeSelf()) << "any step hides it";
}
