#pragma once
// The real windows of the game over the real "Game" package, with the settings store in a
// temporary folder and the local advertising service in "always" mode.
#include <unistd.h>

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "platform/core/Prefs.h"
#include "platform/services/AdService.h"
#include "platform/ui/UIRoot.h"
#include "services/AdLabor.h"
#include "services/AdScreen.h"
#include "services/AdServiceSetup.h"
#include "tests/ui/UIFixture.h"
#include "ui/WinTool.h"
#include "ui/WindowExtend.h"

class BusScreensFixture : public UIFixture {
 protected:
  std::filesystem::path saveDir;

  void SetUp() override {
    UIFixture::SetUp();
    saveDir = std::filesystem::temp_directory_path() / ("ff_screens_" + std::to_string(::getpid()));
    std::filesystem::create_directories(saveDir);
    eng::Prefs::Open(saveDir / "prefs.db");
    eng::Prefs::DeleteAll();
    BusModel::inst()->Init();
    BusGameManager::gameLv = 1;
    WindowExtend::fadeInDuration = 0.5f;
    WindowExtend::fadeOutDuration = 0.3f;
    WinTool::ResetRegistration();
    WinTool::RegisterWindows();
    AdLabor::Reset();
    eng::AdService::inst().Reset();
    ASSERT_TRUE(AdServiceSetup::Start("always", 7));
    Seconds(0.6f);  // the service reports ready
    ASSERT_TRUE(AdLabor::hasInit);
  }
  void TearDown() override {
    UIFixture::TearDown();
    AdLabor::Reset();
    eng::Prefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
    BusGameManager::gameLv = 1;
  }
  // Lets a placement load (the configured load times are a few seconds).
  void LoadAd(const char* name) {
    eng::AdService::inst().Load(name);
    for (int i = 0; i < 600 && !eng::AdService::inst().IsAvaiable(name); ++i) Frames(1);
    ASSERT_TRUE(eng::AdService::inst().IsAvaiable(name)) << name << " never filled";
  }
  // Waits out the ad's countdown (watched) or taps its close button at once (closed early).
  void FinishAd(bool watch) {
    ASSERT_NE(AdScreen::showing, nullptr) << "no full-screen ad is up";
    if (watch) {
      for (int i = 0; i < 60 * 10 && AdScreen::showing; ++i) Frames(1);
    } else {
      Tap(AdScreen::showing->btnClose());
      Frames(1);
    }
    ASSERT_EQ(AdScreen::showing, nullptr);
  }
};
