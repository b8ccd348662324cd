// Renders the bus-mode screens over a built level with the offscreen renderer. The pictures go
// to $FF_SHOTS_DIR when it is set (docs/ keeps a set), else to the temporary folder.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/core/Scene.h"
#include "platform/render/Display.h"
#include "services/AdSceneName.h"
#include "shell/GamingCenter.h"
#include "tests/ui/BusScreensFixture.h"
#include "ui/GamingWindow.h"
#include "ui/UIReviveCom.h"

namespace {

struct ScreenShots : BusScreensFixture {
  std::filesystem::path Shot(const std::string& name) {
    const char* dir = std::getenv("FF_SHOTS_DIR");
    return std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / (name + ".png");
  }
  // The picture differs from the one before: the screen drew something of its own.
  void Take(const std::string& name) {
    Frames(2);
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    ASSERT_TRUE(eng::Display::ReadPixels(px, w, h));
    if (!_last.empty()) {
      EXPECT_NE(px, _last) << name << " looks like the screen before it";
    }
    _last = px;
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
  }
  std::vector<uint8_t> _last;
};

TEST_F(ScreenShots, HudReviveBusSelectSettleAndFail) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::UIRoot::inst().ApplyContentScale(eng::Screen::width, eng::Screen::height);
  Frames(2);
  ASSERT_TRUE(GamingCenter::inst);
  BusGameManager::gameLv = 5;
  GamingCenter::inst->EnterGame();
  if (!WindowManager::IsOpened(WindowId::MAIN)) WindowManager::Open(WindowId::MAIN);
  Seconds(1.0f);
  Take("screen_hud");

  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
  ASSERT_NE(UIReviveCom::inst, nullptr);
  UIReviveCom::inst->UpdateShowState(true);  // as after a crash with passengers waiting
  Seconds(1.2f);
  Take("screen_revive");
  UIReviveCom::inst->UpdateShowState(false);

  WindowManager::Open(WindowId::BUS_SELECT);
  Seconds(0.7f);
  Take("screen_bus_select");
  WindowManager::Close(WindowId::BUS_SELECT);
  Seconds(0.5f);

  WindowManager::Close(WindowId::MAIN);
  WindowManager::Open(WindowId::SETTLE);
  BusGameManager::gameLv = 6;
  Seconds(0.9f);
  Take("screen_settle");
  WindowManager::Close(WindowId::SETTLE);
  Seconds(3.0f);

  WindowManager::Open(WindowId::FAIL);
  Seconds(0.3f);
  Take("screen_fail");
  eng::Display::Close();
}

}  // namespace
