// The park's bus stop: the countdown runs only while the avatar stands in it, and one full
// second there takes the player back to bus mode.
#include "tests/slots/ParkFixture.h"

#include "park/BusSchedule.h"
#include "platform/core/Log.h"
#include "shell/GamingCenter.h"

namespace {

struct BusStop : ParkFixture {
  void SetUp() override {
    ParkFixture::SetUp();
    eng::GameObject::Create("GamingCenter")->AddComponent<GamingCenter>();
    eng::GameObject* obj = Box("BusStop", {0, 1, 5}, {3, 2, 3}, true);
    stop = obj->AddComponent<BusSchedule>();
    MakePlayer({0, 0, 0});
  }
  // Walks the avatar north until it stands in the stop, then lets go of the stick.
  void WalkIn() {
    Push({0, 1}, 1);
    for (int i = 0; i < 120 && stop->delay2Setoff() == 1; ++i) eng::Engine::Tick();
    Lift();
  }
  BusSchedule* stop = nullptr;
};

}  // namespace

TEST_F(BusStop, HalfASecondInTheStopFillsHalfTheBarAndLeavingEmptiesIt) {
  eng::LogCapture log;
  WalkIn();
  ASSERT_LT(stop->delay2Setoff(), 1) << "the countdown starts on entering";
  Play(0.5f);
  EXPECT_NEAR(1 - stop->delay2Setoff(), 0.5f, 0.05f);
  Push({0, -1}, 1);
  Play(0.5f);
  EXPECT_EQ(stop->delay2Setoff(), 1) << "stepping out stops and resets the countdown";
  Lift();
  Play(1);
  EXPECT_FALSE(log.Contains("@GamingCenter JoinBus(1)"));
}

TEST_F(BusStop, OneSecondInTheStopTakesThePlayerBackToTheBus) {
  eng::LogCapture log;
  WalkIn();
  Play(0.9f);
  EXPECT_FALSE(log.Contains("@GamingCenter JoinBus(1)"));
  Play(0.2f);
  EXPECT_TRUE(log.Contains("@GamingCenter JoinBus(1)"));
  EXPECT_EQ(GamingCenter::typeGame(), GameType::BUS);
  EXPECT_EQ(stop->delay2Setoff(), 1);
}

TEST_F(BusStop, HidingTheAvatarInTheStopStopsTheCountdown) {
  WalkIn();
  Play(0.3f);
  player->gameObject()->SetActive(false);
  Play(0.1f);
  EXPECT_EQ(stop->delay2Setoff(), 1);
  Play(1);
  EXPECT_EQ(stop->delay2Setoff(), 1);
}
