// Pictures of the bus on the road, rendered offscreen from the shipped game scene: mid-drive on
// the introductory level and just after a crash into crossing traffic. They go to $FF_SHOTS_DIR
// when it is set (docs/ keeps a set), else to the temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/BusGameManager.h"
#include "bus/CamFollower.h"
#include "bus/ExpressCar.h"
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

struct BusDriveShots : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    const fs::path dir = fs::temp_directory_path() / ("ff_driveshots_" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(11);
    VehicleBase::freeze = false;
  }
  void TearDown() override {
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
    eng::Input::FingerDown(0, {270, 480});
  }
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  // Share of the picture's pixels close to `rgb` (0..255 each).
  static float ShareNear(const std::vector<uint8_t>& px, int r, int g, int b, int tolerance) {
    size_t hits = 0, n = px.size() / 4;
    for (size_t i = 0; i < n; ++i)
      if (std::abs(px[4 * i] - r) <= tolerance && std::abs(px[4 * i + 1] - g) <= tolerance && std::abs(px[4 * i + 2] - b) <= tolerance) ++hits;
    return n ? static_cast<float>(hits) / static_cast<float>(n) : 0;
  }
  // The picture has sky, land, road and the red bus in it, and is saved under `name`.
  static std::vector<uint8_t> Take(const std::string& name) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
    int red = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4)
      if (px[i] > 150 && px[i + 1] < 110 && px[i + 2] < 110) ++red;
    EXPECT_GT(red, w * h / 200) << name << ": the red bus is not in the picture";
    EXPECT_LT(ShareNear(px, px[0], px[1], px[2], 6), 0.8f) << name << ": one colour fills the picture";
    return px;
  }
};

}  // namespace

TEST_F(BusDriveShots, MidDriveOnTheFirstLevelAndJustAfterACrash) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  ASSERT_TRUE(BusGameManager::inst);

  Start(1);
  ASSERT_TRUE(ExpressCar::inst);
  PlayUntil(4, [] { return false; });
  ASSERT_FALSE(ExpressCar::inst->isCrashed());
  ASSERT_GT(ExpressCar::inst->distance(), 30) << "the bus is not driving";
  const std::vector<uint8_t> drive = Take("bus_drive_level1");

  Start(2);  // its first crossing car is timed to meet a bus that holds on
  ASSERT_TRUE(PlayUntil(30, [] { return ExpressCar::inst->isCrashed(); })) << "no crash";
  PlayUntil(0.4f, [] { return false; });  // the car flies off, the sad face pops up
  const std::vector<uint8_t> crash = Take("bus_crash_level2");
  EXPECT_NE(drive, crash);
}
