// Pictures of passengers on the introductory level, rendered offscreen from the shipped game
// scene: boarding at the first station, thrown out as ragdolls by a crash, and getting off at the
// finish. They go to $FF_SHOTS_DIR when it is set (docs/ keeps a set), else to the temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/Bus.h"
#include "bus/BusAutoDriver.h"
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

struct PassengerShots : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    const fs::path dir = fs::temp_directory_path() / ("ff_passengershots_" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(3);
    VehicleBase::freeze = false;
  }
  void TearDown() override {
    driver.Reset();
    eng::Input::Clear();
    eng::Display::Close();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }

  static fs::path Shot(const std::string& name) {
    const char* dir = std::getenv("FF_SHOTS_DIR");
    return fs::path(dir ? dir : fs::temp_directory_path().string()) / (name + ".png");
  }
  static void Start(int lv) {
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
  bool DriveUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver.Drive();
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds * 60)); }
  static int Count(PassengerState s) {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == s) ++n;
    return n;
  }
  static std::vector<uint8_t> Take(const std::string& name) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
    int red = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i] > 150 && px[i + 1] < 110 && px[i + 2] < 110) ++red;
    EXPECT_GT(red, w * h / 200) << name << ": the red bus is not in the picture";
    return px;
  }

  BusAutoDriver driver;
};

}  // namespace

TEST_F(PassengerShots, BoardingACrashWithRagdollsAndTheFinish) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  ASSERT_TRUE(BusGameManager::inst);
  ExpressCar* car = nullptr;

  Start(1);
  ASSERT_TRUE(DriveUntil(30, [] { return Bus::inst && Bus::inst->curStation() && ExpressCar::inst->curSpeed() == 0; }));
  DriveUntil(0.5f, [] { return false; });
  ASSERT_GT(Count(PassengerState::TRACK), 0) << "nobody is running for the door";
  const std::vector<uint8_t> boarding = Take("passengers_boarding");

  // The finish, with everybody of the level aboard.
  ASSERT_TRUE(DriveUntil(60, [] { return Count(PassengerState::UNBOARD) > 0; }));
  DriveUntil(1.2f, [] { return false; });
  const std::vector<uint8_t> finish = Take("passengers_finish");

  // A car parked on the road ahead once the first three sit, and the driver holds on.
  Start(1);
  ASSERT_TRUE(DriveUntil(40, [] { return Count(PassengerState::SIT) == 3; }));
  ASSERT_TRUE(DriveUntil(10, [] { return Bus::inst->curStation() == nullptr && ExpressCar::inst->curSpeed() > 5; }));
  driver.Reset();
  car = ExpressCar::inst.get();
  const RouteInfo ahead = car->voyager()->route()->GetRouteInfo(car->distance() + 15);
  eng::GameObject* blocker = eng::Instantiate(eng::Templates::Load("Prefabs/TrafficCar"), ahead.position, car->transform()->rotation());
  blocker->tag = "EnemyCar";
  eng::Input::FingerDown(0, {270, 480});
  for (int i = 0; i < 5 * 60 && !car->isCrashed(); ++i) eng::Engine::Tick();
  ASSERT_TRUE(car->isCrashed());
  Play(0.6f);
  EXPECT_EQ(Count(PassengerState::EXPLODE), 3);
  const std::vector<uint8_t> crash = Take("passengers_crash_ragdolls");
  eng::Input::FingerUp(0, {270, 480});

  EXPECT_NE(boarding, crash);
  EXPECT_NE(boarding, finish);
}
