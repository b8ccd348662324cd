/*
 * Decides when ads load and show, from flags and times held in statics. Install hooks the ad
 * service's events, and OnAdSDKReady opens the gate with hasInit. For interstitials the game's
 * requests end in ShowItst, which shows a loaded ad or starts a load. Showing one, closing it or
 * closing a video moves _time2UnlockItst, which the idle check compares with the clock.
 */
#include "services/AdLabor.h"

#include "core/MsgType.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "services/AdSceneName.h"
#include "services/AnalysticsUtil.h"
#include "shell/ABConfig.h"
#include "shell/CodePipeline.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&AdLabor::Reset);
}  // namespace

float AdLabor::Now() { return static_cast<float>(eng::Time::realtimeSinceStartup); }

// An unknown placement is never available.
bool AdLabor::Available(const char* name) { return eng::AdService::inst().IsAvaiable(name); }

void AdLabor::Install() {
  auto& ads = eng::AdService::inst();
  ads.onReady = &AdLabor::OnAdSDKReady;
  ads.onTicker = &AdLabor::OnTickerCheck;
  ads.onVideoStateChange = &AdLabor::OnVideoStateChange;
}

void AdLabor::OnAdSDKReady() {
  // Set first: the two calls below return at once while it is false.
  hasInit = true;
  CheckShowBanner();
  OnTickerCheck();
  _time2UnlockItst = Now() + 60;
}

void AdLabor::OnTickerCheck() {
  if (!hasInit) return;
  auto& ads = eng::AdService::inst();
  if (!Available(AdSceneName::SCN_INSERT_GAME_START)) ads.Load(AdSceneName::SCN_INSERT_GAME_START);
  if (!Available(AdSceneName::SCN_VIDEO_RECOVER)) ads.Load(AdSceneName::SCN_VIDEO_RECOVER);
}

void AdLabor::OnVideoStateChange(bool available) {
  CodePipeline::Push4Invoke([available] {
    if (MsgType::AD_VIDEO_STATE_CHANGE) MsgType::AD_VIDEO_STATE_CHANGE(available);
  });
}

void AdLabor::CheckShowBanner() {
  if (!hasInit || !ABConfig::USE_BANNER || !hasBannerPlace || !hasBannerPlace()) return;
  if (AnalysticsUtil::LevelNow() <= 1) return;
  CodePipeline::Push4Invoke([] {
    // Asked again because the place may have gone by the time this runs.
    if (hasBannerPlace()) showBannerInPlace();
  });
}

void AdLabor::ItstJoinGame() {
  // MIN_LEVEL_ITST is 2 and the test is <=, so level 3 is the first to pass.
  if (!hasInit || AnalysticsUtil::LevelNow() <= MIN_LEVEL_ITST) return;
  // Zero means no video has been closed yet, so there is nothing to wait for.
  if (_lastVideoClose > 0 && Now() - _lastVideoClose < 60) return;
  ShowItst(AdSceneName::SCN_INSERT_GAME_START);
}

bool AdLabor::IsIdleItstAvaiable(float timeOffset) {
  // timeOffset lets the caller ask ahead: with the unlock at 100 and an offset of 5, this part
  // passes just after 95.
  return hasInit && AnalysticsUtil::LevelNow() >= 4 && Now() > _time2UnlockItst - timeOffset &&
         Available(AdSceneName::SCN_INSERT_IDLE);
}

void AdLabor::ShowIdleItst() { ShowItst(AdSceneName::SCN_INSERT_IDLE); }

// Shows the interstitial when one is loaded (the next waits a minute from its close and is
// loaded then); otherwise starts loading it.
void AdLabor::ShowItst(const char* scene) {
  auto& ads = eng::AdService::inst();
  if (!ads.IsAvaiable(scene)) {
    ads.Load(scene);
    return;
  }
  // Holds back the idle ad while this one is up; the close callback restarts the minute.
  _time2UnlockItst = Now() + 60;
  ++_cntItstShowed;
  ads.Show(scene, std::function<void()>([scene] {
             _time2UnlockItst = Now() + 60;
             eng::AdService::inst().Load(scene);
           }));
}

void AdLabor::CheckReviveVideo() {
  if (!hasInit) return;
  eng::AdService::inst().Load(AdSceneName::SCN_VIDEO_RECOVER);
}

void AdLabor::OnVideoClose() {
  _lastVideoClose = Now();
  _time2UnlockItst = Now() + 60;
}

// Puts the counters, flags and times back to their start; the banner function pointers and service
// callbacks are kept.
void AdLabor::Reset() {
  hasInit = false;
  _gameOpBack = false;
  _cntVideoShowed = _cntItstShowed = _cntVideoShowedChecking = 0;
  _lastVideoClose = 0;
  _time2UnlockItst = 0;
  _lastJoinedGame = 0;
}
