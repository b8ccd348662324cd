// Pictures of the bus on the road, rendered offscreen from the shipped game scene: mid-drive on
// the introductory level and just after a crash into crossing traffic. They go to $FF_SHOTS_DIR
// when it is set (docs/ keeps a set), else to the temporary folder.
#include <unistd.h>
#include "tests/scenarios/GameSceneTest.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/VehicleBase.h"
#include "core/CamFollower.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Display.h"

namespace fs = std::filesystem;

namespace {

struct BusDriveShots : DrawnGameSceneTest {
  void SetUp() override { OpenSave("driveshots", 11); }
};

}  // namespace

TEST_F(BusDriveShots, MidDriveOnTheFirstLevelAndJustAfterACrash) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  ASSERT_TRUE(BusGameManager::inst);

  Start(1);
  ASSERT_TRUE(ExpressCar::inst);
  Hold();
  Play(4);
  ASSERT_FALSE(ExpressCar::inst->isCrashed());
  ASSERT_GT(ExpressCar::inst->distance(), 30) << "the bus is not driving";
  const std::vector<uint8_t> drive = Take("bus_drive_level1");

  Start(2);  // its first crossing car is timed to meet a bus that holds on
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return ExpressCar::inst->isCrashed(); })) << "no crash";
  Play(0.4f);  // the car flies off, the sad face pops up
  const std::vector<uint8_t> crash = Take("bus_crash_level2");
  EXPECT_NE(drive, crash);
}
