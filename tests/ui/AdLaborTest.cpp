/*
 * Tests when AdLabor lets interstitials show, how ad events reach the game, and how AdService
 * decides whether a load fills. The fixture configures four placements, and its presenter writes
 * the name of each ad into `shown`, so tests count names instead of looking at a screen. Time
 * moves only when a test steps the virtual clock, which makes limits of a minute exact to check.
 * AdLabor, AdService and the level are global state, so TearDown puts them back. The last test
 * does without the fixture and starts and stops the engine itself.
 */
#include <gtest/gtest.h>

#include "bus/BusGameManager.h"
#include "core/MsgType.h"
#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"
#include "shell/CodePipeline.h"
#include "tests/ui/UIFixture.h"

using namespace eng;

namespace {

// Pacing on the virtual clock: every placement fills 1 s after a load; ads are "watched" by a
// presenter that closes them at once, rewarded or not as the test says.
class AdLaborTest : public UIFixture {
 protected:
  void SetUp() override {
    UIFixture::SetUp();
    AdLabor::Reset();
    auto& ads = AdService::inst();
    ads.Reset();
    const std::string cfg = R"({"placements": [
      {"name": "scn_insert_game_start", "type": "interstitial", "loadSec": 1, "fill": 1},
      {"name": "scn_insert_idle", "type": "interstitial", "loadSec": 1, "fill": 1},
      {"name": "scn_video_recover", "type": "rewarded", "loadSec": 1, "fill": 1},
      {"name": "scn_video_unlock", "type": "rewarded", "loadSec": 1, "fill": 1}]})";
    ASSERT_TRUE(ads.Configure(cfg, AdMode::Always));
    // `done` runs inside the presenter, so an ad is already closed when the presenter returns and
    // tests can count right after asking for one.
    ads.presenter = [this](const std::string& name, bool rewarded, std::function<void(bool)> done) {
      shown.push_back(name);
      done(watch);
    };
    AdLabor::Install();
    ads.AppStart();
    Seconds(0.6f);  // ready after 0.5 s
    ASSERT_TRUE(AdLabor::hasInit);
    // Level 5 is past both level limits (3 between levels, 4 for idle), so timing alone decides
    // unless a test lowers it.
    BusGameManager::gameLv = 5;
  }
  void TearDown() override {
    AdService::inst().Reset();
    AdLabor::Reset();
    BusGameManager::gameLv = 1;
    UIFixture::TearDown();
  }
  static void LoadAll() {
    for (auto* n : {AdSceneName::SCN_INSERT_GAME_START, AdSceneName::SCN_INSERT_IDLE, AdSceneName::SCN_VIDEO_RECOVER})
      AdService::inst().Load(n);
    Seconds(1.1f);
  }
  int Shown(const char* name) const { return static_cast<int>(std::count(shown.begin(), shown.end(), name)); }
  std::vector<std::string> shown;
  bool watch = true;
};

TEST_F(AdLaborTest, NoInterstitialInTheFirstMinuteOfTheIdleCountdownButBetweenLevelsAtOnce) {
  LoadAll();
  // The argument is a look-ahead in seconds. About 1.7 s have run since SetUp began, and 5 more
  // are still far from 60.
  EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(5));
  AdLabor::ItstJoinGame();
  EXPECT_EQ(Shown(AdSceneName::SCN_INSERT_GAME_START), 1);
}

TEST_F(AdLaborTest, EarlyLevelsSeeNoInterstitial) {
  LoadAll();
  // Takes the one-minute wait out of the picture, so only the level can refuse below.
  Seconds(61);
  for (int lv : {1, 2}) {
    BusGameManager::gameLv = lv;
    AdLabor::ItstJoinGame();
  }
  EXPECT_EQ(Shown(AdSceneName::SCN_INSERT_GAME_START), 0);
  BusGameManager::gameLv = 3;
  EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(5));  // idle needs level 4
  AdLabor::ItstJoinGame();
  EXPECT_EQ(Shown(AdSceneName::SCN_INSERT_GAME_START), 1);
}

TEST_F(AdLaborTest, ARewardedVideoPostponesEveryInterstitialByAMinute) {
  LoadAll();
  Seconds(61);
  AdLabor::OnVideoClose();  // a video closed now
  Seconds(30);
  AdLabor::ItstJoinGame();  // "next" 30 s later: suppressed
  EXPECT_EQ(Shown(AdSceneName::SCN_INSERT_GAME_START), 0);
  // 54 + 5 is 59, still short of the minute; 1.5 s later 55.5 + 5 is 60.5, which passes.
  Seconds(24);  // 54 s after the video
  EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(5));
  Seconds(1.5f);  // 55.5 s: the 5 s look-ahead opens the idle countdown
  EXPECT_TRUE(AdLabor::IsIdleItstAvaiable(5));
}

TEST_F(AdLaborTest, TwoInterstitialsAreNeverCloserThanSixtySeconds) {
  LoadAll();
  Seconds(61);
  AdLabor::ShowIdleItst();
  EXPECT_EQ(Shown(AdSceneName::SCN_INSERT_IDLE), 1);
  Seconds(1.2f);  // reloaded after its close
  EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(0));
  // 1.2 + 58 is 59.2 s since the last interstitial; the next step makes it 60.7. The look-ahead is
  // 0 here.
  Seconds(58);
  EXPECT_FALSE(AdLabor::IsIdleItstAvaiable(0));
  Seconds(1.5f);
  EXPECT_TRUE(AdLabor::IsIdleItstAvaiable(0));
}

TEST_F(AdLaborTest, VideoStateChangesReachTheBusOnTheFrameLoop) {
  int raised = 0;
  bool last = false;
  auto handler = calleeBool2Void([&](bool a) {
    ++raised;
    last = a;
  });
  // The handler captures locals by reference, so it has to come off the global event before the
  // test returns.
  MsgType::AD_VIDEO_STATE_CHANGE += handler;
  AdService::inst().Load(AdSceneName::SCN_VIDEO_UNLOCK);
  Seconds(1.1f);
  EXPECT_EQ(raised, 0);  // not from inside the service's step
  EXPECT_GT(CodePipeline::Count(), 0u);
  CodePipeline::OnMainThreadUpdate();
  MsgType::AD_VIDEO_STATE_CHANGE -= handler;
  EXPECT_GE(raised, 1);
  EXPECT_TRUE(last);
}

TEST(AdServiceTest, ModesDecideTheFill) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60));
  auto& ads = AdService::inst();
  const std::string cfg = R"({"placements": [{"name": "v", "type": "rewarded", "loadSec": 2, "fill": 0.5}]})";
  for (auto [mode, expectFilled] : {std::pair{AdMode::None, false}, std::pair{AdMode::Always, true}}) {
    ads.Reset();
    ads.Configure(cfg, mode);
    ads.Load("v");
    Engine::TickFrames(60);
    EXPECT_FALSE(ads.IsAvaiable("v"));  // load time not over
    // 60 + 70 frames are about 2.17 s, just past the 2 s load time.
    Engine::TickFrames(70);
    EXPECT_EQ(ads.IsAvaiable("v"), expectFilled);
  }
  // Flaky: about half the loads fill, and the same seed gives the same sequence.
  auto run = [&] {
    ads.Reset();
    ads.Configure(cfg, AdMode::Flaky, 7);
    std::vector<bool> fills;
    for (int i = 0; i < 40; ++i) {
      ads.Load("v");
      Engine::TickFrames(130);
      fills.push_back(ads.IsAvaiable("v"));
      // Showing a filled ad uses it up, so the next round measures a new load.
      if (ads.IsAvaiable("v")) ads.Show("v", std::function<void(bool)>([](bool) {}));
    }
    return fills;
  };
  auto a = run(), b = run();
  EXPECT_EQ(a, b);
  const auto filled = std::count(a.begin(), a.end(), true);
  // Half of 40 is 20; the bounds leave room for an uneven sequence.
  EXPECT_GT(filled, 8);
  EXPECT_LT(filled, 32);
  ads.Reset();
  Engine::Shutdown();
}

}  // namespace
