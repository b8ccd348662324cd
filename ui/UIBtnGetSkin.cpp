/*
 * Runs an unlock-by-video button: its look follows whether a video is ready, a click shows one,
 * and a reward unlocks the bus at _idxBus4Unlock and then tells the owner through
 * OnSkinVideoClose. The owner sets both before the click. The state is refreshed on construction,
 * on ad state messages and after each video.
 */
#include "ui/UIBtnGetSkin.h"

#include "bus/BusModel.h"
#include "core/MsgType.h"
#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"
#include "services/AnalysticsUtil.h"

UIBtnGetSkin::~UIBtnGetSkin() { RemoveHandler(); }

void UIBtnGetSkin::OnConstruct() {
  eng::UIButton::OnConstruct();
  ctrlState = GetController("ctrlState");
  ctrlUIType = GetController("ctrlUIType");
  tlLoading = GetTransition("tlLoading");
  onClick.Add([this](eng::UIEventContext&) { OnAdClick(); });
  MsgType::AD_VIDEO_STATE_CHANGE += calleeBool2Void::Of(this, &UIBtnGetSkin::OnVideoStateChange);
  _listening = true;
  UpdateState();
}

void UIBtnGetSkin::Dispose() {
  // Expires the weak copy held by a video still on screen, so its callback does nothing
  // afterwards.
  _alive.reset();
  OnSkinVideoClose = nullptr;
  RemoveHandler();
  eng::UIButton::Dispose();
}

void UIBtnGetSkin::RemoveHandler() {
  // Dispose and the destructor both call this; the flag keeps it to one unsubscription.
  if (!_listening) return;
  MsgType::AD_VIDEO_STATE_CHANGE -= calleeBool2Void::Of(this, &UIBtnGetSkin::OnVideoStateChange);
  _listening = false;
}

void UIBtnGetSkin::UpdateState() {
  auto& ads = eng::AdService::inst();
  const bool ready = ads.IsAvaiable(AdSceneName::SCN_VIDEO_UNLOCK);
  if (ctrlState) ctrlState->SetSelectedIndex(ready ? 0 : 1);
  // The animation starts only when it is not already playing, so repeated state messages don't
  // restart it.
  if (tlLoading) {
    if (ready)
      tlLoading->Stop(true, false);
    else if (!tlLoading->playing())
      tlLoading->Play({}, 0);
  }
  if (!ready) ads.Load(AdSceneName::SCN_VIDEO_UNLOCK);
}

void UIBtnGetSkin::OnAdClick() {
  auto& ads = eng::AdService::inst();
  if (!ads.IsAvaiable(AdSceneName::SCN_VIDEO_UNLOCK)) {
    // With no video ready, the click only requests one; the player has to click again later.
    ads.Load(AdSceneName::SCN_VIDEO_UNLOCK);
    return;
  }
  // The button may be gone by the time the video closes.
  std::weak_ptr<bool> alive = _alive;
  ads.Show(AdSceneName::SCN_VIDEO_UNLOCK, std::function<void(bool)>([this, alive](bool rewarded) {
             if (!alive.expired()) OnVideoClose(rewarded);
           }));
}

void UIBtnGetSkin::OnVideoClose(bool rewarded) {
  UpdateState();
  // Without a reward only the button's look is refreshed, and the owner is not told.
  if (!rewarded) return;
  // Unlocked before the owner hears of it, since its handler may close the window and move on.
  BusModel::inst()->UnlockBus(_idxBus4Unlock);
  if (OnSkinVideoClose) OnSkinVideoClose(true);
  AdLabor::OnVideoClose();
  AnalysticsUtil::CollectBuyCar(_idxBus4Unlock, ctrlUIType ? ctrlUIType->selectedIndex() : 0);
}
