// Start-up through the preload screen, headless on the virtual clock: the banner root below,
// the preload screen on top, its loading bar growing with the game scene's load, then the game.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "bus/BusGameManager.h"
#include "core/SoundCache.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/render/Display.h"
#include "platform/ui/UIRoot.h"
#include "shell/BootTrace.h"
#include "ui/PreloadWindow.h"
#include "ui/UIBannerPlaceHolder.h"
#include "ui/WindowManager.h"

namespace {

struct PreloadScenario : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::DisplayOptions display;
    display.headless = true;
    display.draw = false;  // no picture is taken
    eng::Display::Open(display);
    eng::PhysicsServer::Use(eng::PhysicsBackend::None);  // the start-up needs nothing to meet
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    dir = std::filesystem::temp_directory_path() / ("ff_preload_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    BootTrace::Reset();
  }
  void TearDown() override {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST(SceneLoadingBar, GrowsFromItsHeadToTheFullWidthAtNinetyPercent) {
  EXPECT_FLOAT_EQ(UISceneLoadingCom::BarWidth(500, 0), 20);
  EXPECT_FLOAT_EQ(UISceneLoadingCom::BarWidth(500, 0.45f), 20 + 480 * 0.5f);
  EXPECT_FLOAT_EQ(UISceneLoadingCom::BarWidth(500, 0.9f), 500);
  EXPECT_FLOAT_EQ(UISceneLoadingCom::BarWidth(500, 1), 500);
}

TEST_F(PreloadScenario, TheGameStartsThroughThePreloadScreenWithItsBarAndNothingMissing) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  PreloadWindow* preload = nullptr;
  std::vector<float> widths, expected;
  bool bannerBelow = false;
  for (int frame = 0; frame < 600 && !BusGameManager::inst; ++frame) {
    eng::Engine::Tick();
    if (!preload) {
      preload = WindowManager::GetWindow<PreloadWindow>(WindowId::PRELOAD);
      if (preload) bannerBelow = WindowManager::IsOpened(WindowId::FULL_ROOT) && UIBannerPlaceHolder::inst;
    }
    if (!preload || !preload->panel()) continue;
    UISceneLoadingCom* bar = preload->panel()->comLoadScene;
    if (!bar->asyncLoad()) continue;
    widths.push_back(bar->imgProgress->width());
    expected.push_back(UISceneLoadingCom::BarWidth(bar->fullWidth(), bar->asyncLoad()->progress()));
  }
  ASSERT_NE(preload, nullptr) << "the preload screen never opened";
  EXPECT_TRUE(bannerBelow) << "the banner root opens before the preload screen";
  ASSERT_GE(widths.size(), 3u) << "the game scene loads over several frames";
  // The bar draws the progress the load had when the frame began; it starts at its head.
  EXPECT_FLOAT_EQ(widths.front(), UISceneLoadingCom::HEAD_WIDTH);
  for (size_t i = 1; i < widths.size(); ++i) EXPECT_FLOAT_EQ(widths[i], expected[i - 1]) << "frame " << i;
  EXPECT_TRUE(std::is_sorted(widths.begin(), widths.end()));
  EXPECT_FLOAT_EQ(widths.back(), 500) << "the bar ends at its full width";

  // The game is entered 0.3 s after the scene stands, and the preload screen goes.
  eng::Engine::TickFrames(30);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::PRELOAD));
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::MAIN)) << "the bus play screen";
  EXPECT_TRUE(BootTrace::missing().empty()) << BootTrace::missing().front();
  const std::vector<std::string> order = {"UI bundle proxy",
                                          "UI package \"Preload\" loaded",
                                          "preload screen",
                                          "languages",
                                          "UI package \"Gears\" loaded",
                                          "loading the game scene",
                                          "game scene loaded",
                                          "outside services started",
                                          "GamingCenter.EnterGame",
                                          "GamingCenter.JoinBus(0)"};
  auto at = BootTrace::steps().begin();
  for (const std::string& step : order) {
    at = std::find(at, BootTrace::steps().end(), step);
    ASSERT_NE(at, BootTrace::steps().end()) << "'" << step << "' missing or out of order";
  }
}

// The frame that shows the preload screen waits for no load it does not draw: the sounds and the
// languages are read in the frames after it.
TEST_F(PreloadScenario, TheFirstFrameShowsThePreloadScreenBeforeTheSoundsAreRead) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  const auto done = [](const std::string& step) {
    return std::find(BootTrace::steps().begin(), BootTrace::steps().end(), step) != BootTrace::steps().end();
  };
  int shownIn = 0;
  for (int frame = 1; frame <= 10 && !shownIn; ++frame) {
    eng::Engine::Tick();
    if (done("preload screen")) shownIn = frame;
  }
  ASSERT_GT(shownIn, 0) << "the preload screen never opened";
  EXPECT_FALSE(done("sound cache set-up")) << "the sounds were read in the frame that shows the preload screen";
  EXPECT_FALSE(SoundCache::hasInit());
  EXPECT_FALSE(done("languages"));
  eng::Engine::TickFrames(2);
  EXPECT_TRUE(done("sound cache set-up"));
  EXPECT_TRUE(SoundCache::hasInit());
}

}  // namespace

// The preload screen is opaque: the game scene loading beneath it is not drawn (a software
// renderer would draw the whole screen twice), and the world shows again as the game is entered.
TEST_F(PreloadScenario, TheWorldBeneathThePreloadScreenIsNotDrawn) {
  eng::Display::Close();
  eng::DisplayOptions display;
  display.headless = true;
  eng::Display::Open(display);
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  int framesUnderPreload = 0, drawnUnderPreload = 0;
  for (int frame = 0; frame < 600 && !WindowManager::IsOpened(WindowId::MAIN); ++frame) {
    eng::Engine::Tick();
    if (!BusGameManager::inst || !WindowManager::IsOpened(WindowId::PRELOAD)) continue;
    ++framesUnderPreload;  // the game scene stands, the preload screen still covers it
    drawnUnderPreload += eng::Display::stats().meshInstances;
  }
  ASSERT_GT(framesUnderPreload, 5) << "the game scene never stood under the preload screen";
  EXPECT_EQ(drawnUnderPreload, 0) << "meshes drawn under the opaque preload screen";
  eng::Engine::TickFrames(5);
  EXPECT_GT(eng::Display::stats().meshInstances, 0) << "the world does not show once the game is entered";
}
