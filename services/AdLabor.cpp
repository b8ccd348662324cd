#include "services/AdLabor.h"

#include "bus/BusGameManager.h"
#include "core/MsgType.h"
#include "platform/core/Time.h"
#include "platform/services/AdService.h"
#include "shell/ABConfig.h"
#include "shell/CodePipeline.h"
#include "services/AdSceneName.h"
#include "ui/UIBannerPlaceHolder.h"

float AdLabor::Now() { return static_cast<float>(eng::Time::realtimeSinceStartup); }

bool AdLabor::Available(const char* name) {
  const eng::AdPlacement* p = eng::AdService::inst().FetchScene(name);
  return p && eng::AdService::inst().IsAvaiable(name);
}

void AdLabor::Install() {
  auto& ads = eng::AdService::inst();
  ads.onReady = &AdLabor::OnAdSDKReady;
  ads.onTicker = &AdLabor::OnTickerCheck;
  ads.onVideoStateChange = &AdLabor::OnVideoStateChange;
}

void AdLabor::OnAdSDKReady() {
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
  if (!hasInit || !ABConfig::USE_BANNER || !UIBannerPlaceHolder::inst) return;
  if (BusGameManager::gameLv <= 1) return;
  CodePipeline::Push4Invoke([] {
    if (UIBannerPlaceHolder::inst) UIBannerPlaceHolder::inst->ShowBanner();
  });
}

void AdLabor::ItstJoinGame() {
  if (!hasInit || BusGameManager::gameLv <= MIN_LEVEL_ITST) return;
  if (_lastVideoClose > 0 && Now() - _lastVideoClose < 60) return;
  auto& ads = eng::AdService::inst();
  if (ads.IsAvaiable(AdSceneName::SCN_INSERT_GAME_START)) {
    _time2UnlockItst = Now() + 60;
    ++_cntItstShowed;
    ads.Show(AdSceneName::SCN_INSERT_GAME_START, std::function<void()>([] {
      _time2UnlockItst = Now() + 60;
      eng::AdService::inst().Load(AdSceneName::SCN_INSERT_GAME_START);
    }));
  } else {
    ads.Load(AdSceneName::SCN_INSERT_GAME_START);
  }
}

bool AdLabor::IsIdleItstAvaiable(float timeOffset) {
  return hasInit && BusGameManager::gameLv >= 4 && Now() > _time2UnlockItst - timeOffset &&
         Available(AdSceneName::SCN_INSERT_IDLE);
}

void AdLabor::ShowIdleItst() {
  auto& ads = eng::AdService::inst();
  if (ads.IsAvaiable(AdSceneName::SCN_INSERT_IDLE)) {
    _time2UnlockItst = Now() + 60;
    ++_cntItstShowed;
    ads.Show(AdSceneName::SCN_INSERT_IDLE, std::function<void()>([] {
      _time2UnlockItst = Now() + 60;
      eng::AdService::inst().Load(AdSceneName::SCN_INSERT_IDLE);
    }));
  } else {
    ads.Load(AdSceneName::SCN_INSERT_IDLE);
  }
}

void AdLabor::CheckReviveVideo() {
  if (!hasInit) return;
  eng::AdService::inst().Load(AdSceneName::SCN_VIDEO_RECOVER);
}

void AdLabor::OnVideoClose() {
  _lastVideoClose = Now();
  _time2UnlockItst = Now() + 60;
}

void AdLabor::Reset() {
  hasInit = false;
  _gameOpBack = false;
  _cntVideoShowed = _cntItstShowed = _cntVideoShowedChecking = 0;
  _lastVideoClose = 0;
  _time2UnlockItst = 0;
  _lastJoinedGame = 0;
}
