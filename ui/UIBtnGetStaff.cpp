/*
 * Keeps a rewarded-video button in step with the ad service. OnConstruct subscribes to
 * availability messages, which lead to UpdateState, and a click shows the video; its close
 * callback refreshes the button before the reward goes out through OnVideoRwd.
 */
#include "ui/UIBtnGetStaff.h"

#include "core/MsgType.h"
#include "platform/services/AdService.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"

UIBtnGetStaff::~UIBtnGetStaff() { RemoveHandler(); }

void UIBtnGetStaff::OnConstruct() {
  eng::UIButton::OnConstruct();
  ctrlState = GetController("ctrlState");
  tlLoading = GetTransition("tlLoading");
  onClick.Add([this](eng::UIEventContext&) { OnAdClick(); });
  MsgType::AD_VIDEO_STATE_CHANGE += calleeBool2Void::Of(this, &UIBtnGetStaff::OnVideoStateChange);
  _listening = true;
  UpdateState();
}

void UIBtnGetStaff::Dispose() {
  // Resetting the token expires the weak copy held by a video still on screen, so its late close
  // callback never touches this button.
  _alive.reset();
  OnVideoRwd = nullptr;
  RemoveHandler();
  eng::UIButton::Dispose();
}

void UIBtnGetStaff::RemoveHandler() {
  // Dispose and the destructor both come here; the flag keeps the second call from unsubscribing
  // again.
  if (!_listening) return;
  MsgType::AD_VIDEO_STATE_CHANGE -= calleeBool2Void::Of(this, &UIBtnGetStaff::OnVideoStateChange);
  _listening = false;
}

void UIBtnGetStaff::UpdateState() {
  auto& ads = eng::AdService::inst();
  const bool ready = ads.IsAvaiable(AdSceneName::SCN_VIDEO_STAFF);
  if (ctrlState) ctrlState->SetSelectedIndex(ready ? 0 : 1);
  // The playing() test keeps repeated "not ready" updates from restarting the loading animation.
  if (tlLoading) {
    if (ready)
      tlLoading->Stop(true, false);
    else if (!tlLoading->playing())
      tlLoading->Play({}, 0);
  }
  if (!ready) ads.Load(AdSceneName::SCN_VIDEO_STAFF);
}

void UIBtnGetStaff::OnAdClick() {
  auto& ads = eng::AdService::inst();
  if (!ads.IsAvaiable(AdSceneName::SCN_VIDEO_STAFF)) {
    ads.Load(AdSceneName::SCN_VIDEO_STAFF);
    return;
  }
  // The button may be gone by the time the video closes.
  std::weak_ptr<bool> alive = _alive;
  ads.Show(AdSceneName::SCN_VIDEO_STAFF, std::function<void(bool)>([this, alive](bool rewarded) {
             if (!alive.expired()) OnVideoClose(rewarded);
           }));
}

void UIBtnGetStaff::OnVideoClose(bool rewarded) {
  UpdateState();
  AdLabor::OnVideoClose();
  // The reward goes out last, after the button's own state is up to date; a video closed early
  // ends without a call.
  if (rewarded && OnVideoRwd) OnVideoRwd(true);
}
