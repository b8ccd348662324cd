// Passengers on the shipped levels, on the virtual clock: the bot stops at stations and they
// board and sit, the bus swells, a crash throws them out as ragdolls, the finish lets them off
// towards the park entrance, and a finish with nobody aboard fails the level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/Bus.h"
#include "bus/BusAutoDriver.h"
#include "bus/BusGameManager.h"
#include "bus/BusStation.h"
#include "bus/ExpressCar.h"
#include "bus/LevelPlaythrough.h"
#include "bus/PassengerMover.h"
#include "bus/PuppetPassenger.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Ragdoll.h"

namespace {

struct PassengerLevel : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    const auto dir = std::filesystem::temp_directory_path() / ("ff_passengers_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(5);
    VehicleBase::freeze = false;
    MsgType::GAME_FAIL += onFail;
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  }
  void TearDown() override {
    MsgType::GAME_FAIL -= onFail;
    driver.Reset();
    eng::Input::Clear();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }

  void Start(int lv) {
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
  // Ticks with the bot at the wheel until `done` holds; false when `seconds` of game time pass.
  bool DriveUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver.Drive();
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static int Count(PassengerState s) {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == s) ++n;
    return n;
  }
  static std::vector<BusStation*> Stations() {
    std::vector<BusStation*> out;
    BusGameManager::inst->objLv()->GetComponentsInChildren(out, true);
    return out;
  }
  static ExpressCar* car() { return ExpressCar::inst.get(); }
  static Bus* bus() { return Bus::inst.get(); }

  BusAutoDriver driver;
  int fails = 0;
  calleeVoid onFail = calleeVoid([this] { ++fails; });
};

}  // namespace

TEST_F(PassengerLevel, TheBotStopsAtEachStationAndEveryPassengerBoards) {
  Start(1);
  const std::vector<BusStation*> stations = Stations();
  ASSERT_EQ(stations.size(), 2u);
  for (size_t i = 0; i < stations.size(); ++i) {
    BusStation* st = stations[i];
    ASSERT_EQ(static_cast<int>(st->passengers().size()), st->cntPassengers);
    ASSERT_TRUE(DriveUntil(40, [&] { return bus()->curStation() == st && car()->curSpeed() == 0; }))
        << "the bus never stood at station " << i << "; it reached " << car()->distance();
    EXPECT_TRUE(bus()->isDoorOpen());
    ASSERT_TRUE(DriveUntil(10, [&] { return bus()->curStation() != st; })) << "the bus never left station " << i;
    EXPECT_FLOAT_EQ(st->lastBoardRatio(), 1.f) << "station " << i;
    if (i == 0) {
      ASSERT_TRUE(DriveUntil(5, [&] { return Count(PassengerState::SIT) == 3; })) << "the first three never sat";
      for (auto& p : PassengerMover::allPassengers())
        if (p && p->state() == PassengerState::SIT) {
          EXPECT_EQ(p->transform()->parent(), bus()->transform()) << "a seated passenger rides with the bus";
        }
      // Three of the ten seats of the first bus: 0.5 × 3 / 10 once the tween has run.
      EXPECT_NEAR(bus()->expender()->curRatio(), 0.15f, 1e-3f) << "passengers aboard swell the bus";
    }
  }
  EXPECT_EQ(Count(PassengerState::ABOARD) + Count(PassengerState::SIT), 6);
  EXPECT_EQ(fails, 0);
}
