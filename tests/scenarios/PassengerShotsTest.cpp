// Pictures of passengers on the introductory level, rendered offscreen from the shipped game
// scene: boarding at the first station, thrown out as ragdolls by a crash, and getting off at the
// finish. They go to $FF_SHOTS_DIR when it is set (docs/ keeps a set), else to the temporary folder.
#include <unistd.h>
#include "tests/scenarios/GameSceneTest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/BusAutoDriver.h"
#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/PathRoute.h"
#include "bus/PathVoyager.h"
#include "bus/RouteInfo.h"
#include "bus/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Display.h"

namespace fs = std::filesystem;

namespace {

struct PassengerShots : DrawnGameSceneTest {
  void SetUp() override { OpenSave("passengershots", 3); }
};

}  // namespace

TEST_F(PassengerShots, BoardingACrashWithRagdollsAndTheFinish) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  ASSERT_TRUE(BusGameManager::inst);
  ExpressCar* car = nullptr;

  Start(1);
  ASSERT_TRUE(DriveUntil(30, [] { return Bus::inst && Bus::inst->curStation() && ExpressCar::inst->curSpeed() == 0; }));
  Drive(0.5f);
  ASSERT_GT(CountPassengers(PassengerState::TRACK), 0) << "nobody is running for the door";
  const std::vector<uint8_t> boarding = Take("passengers_boarding");

  // The finish, with everybody of the level aboard.
  ASSERT_TRUE(DriveUntil(60, [] { return CountPassengers(PassengerState::UNBOARD) > 0; }));
  Drive(1.2f);
  const std::vector<uint8_t> finish = Take("passengers_finish");

  // A car parked on the road ahead once the first three sit, and the driver holds on.
  Start(1);
  ASSERT_TRUE(DriveUntil(40, [] { return CountPassengers(PassengerState::SIT) == 3; }));
  ASSERT_TRUE(DriveUntil(10, [] { return Bus::inst->curStation() == nullptr && ExpressCar::inst->curSpeed() > 5; }));
  driver.Reset();
  car = ExpressCar::inst.get();
  const RouteInfo ahead = car->voyager()->route()->GetRouteInfo(car->distance() + 15);
  eng::GameObject* blocker =
      eng::Instantiate(eng::Templates::Load("Prefabs/TrafficCar"), ahead.position, car->transform()->rotation());
  blocker->tag = "EnemyCar";
  eng::Input::FingerDown(0, {270, 480});
  for (int i = 0; i < 5 * 60 && !car->isCrashed(); ++i) eng::Engine::Tick();
  ASSERT_TRUE(car->isCrashed());
  Play(0.6f);
  EXPECT_EQ(CountPassengers(PassengerState::EXPLODE), 3);
  const std::vector<uint8_t> crash = Take("passengers_crash_ragdolls");
  eng::Input::FingerUp(0, {270, 480});

  EXPECT_NE(boarding, crash);
  EXPECT_NE(boarding, finish);
}
