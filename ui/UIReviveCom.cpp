/*
 * Runs the offer that trades a video for the passengers thrown out in a crash. The hook in
 * BusGameManager calls OnBusRevive, which opens the offer only if there is someone to revive and a
 * video is available. After that the timer or the video result closes it through
 * UpdateShowState(false). A tap cancels the timer first, so the offer does not time out while the
 * video plays.
 */
#include "ui/UIReviveCom.h"

#include "bus/BusGameManager.h"
#include "bus/PassengerMover.h"
#include "bus/PlayerBuffer.h"
#include "platform/services/AdService.h"
#include "platform/ui/UITimers.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"
#include "services/AnalysticsUtil.h"

namespace {
// Bus mode tells the offer through its hook that the revived bus is back.
const bool kReviveHooked = (
    BusGameManager::onBusRevived =
        [] {
          if (UIReviveCom::inst) UIReviveCom::inst->OnBusRevive();
        },
    true);
}  // namespace

UIReviveCom::~UIReviveCom() {
  if (inst == this) inst = nullptr;
}

void UIReviveCom::OnConstruct() {
  inst = this;
  imgTiming = GetChild<eng::UIImage>("imgTiming");
  tlShowUp = GetTransition("tlShowUp");
  onTouchBegin.Add([this](eng::UIEventContext& c) {
    c.StopPropagation();  // the tap is for the offer, not for the HUD behind it
    OnReviveClick();
  });
  UpdateShowState(false);
}

void UIReviveCom::Dispose() {
  if (inst == this) inst = nullptr;
  // Drops the only strong reference, so a video result that arrives later finds its weak pointer
  // expired and is ignored.
  _alive.reset();
  if (_tlHide) _tlHide->Kill();
  CancelTimeOut();
  eng::UIComponent::Dispose();
}

void UIReviveCom::OnBusRevive() {
  auto& ads = eng::AdService::inst();
  const bool show = PassengerMover::HasRevive() && ads.IsAvaiable(AdSceneName::SCN_VIDEO_RECOVER);
  // The load is requested even when the offer stays hidden; the decision is already made, so this
  // request cannot change it.
  ads.Load(AdSceneName::SCN_VIDEO_RECOVER);
  UpdateShowState(show);
}

void UIReviveCom::CancelTimeOut() {
  eng::UITimers::Remove(_timeOut);
  _timeOut = 0;
}

void UIReviveCom::UpdateShowState(bool show) {
  AdLabor::CheckReviveVideo();
  visible = show;
  if (_tlHide) _tlHide->Kill();
  // Cancelling in both directions means that showing the offer again starts a full new time-out.
  CancelTimeOut();
  if (!show) {
    PassengerMover::CleanRelive();
    return;
  }
  if (tlShowUp) tlShowUp->Play();
  if (imgTiming) imgTiming->SetFillAmount(1);
  _timeOut = eng::UITimers::CallLater(
      TIME_OUT, [this] { UpdateShowState(false); }, this);
  // The last argument is the stage of the offer: 0 when shown, 1 when tapped, 2 when the video was
  // rewarded.
  AnalysticsUtil::CollectReviveAd(BusGameManager::gameLv, 0);
}

void UIReviveCom::OnReviveClick() {
  CancelTimeOut();
  AnalysticsUtil::CollectReviveAd(BusGameManager::gameLv, 1);
  eng::AdService::inst().Show(AdSceneName::SCN_VIDEO_RECOVER,
                              std::function<void(bool)>([this, alive = std::weak_ptr<bool>(_alive)](bool rewarded) {
                                // The HUD may have gone while the video played.
                                if (!alive.expired()) OnRwdClose(rewarded);
                              }));
}

void UIReviveCom::OnRwdClose(bool rewarded) {
  if (rewarded) {
    AnalysticsUtil::CollectReviveAd(BusGameManager::gameLv, 2);
    // Both revive calls have to come before UpdateShowState(false), because hiding the offer calls
    // CleanRelive.
    PassengerMover::Revive();
    if (PlayerBuffer* buffer = PlayerBuffer::inst.get()) buffer->Revive();
  }
  UpdateShowState(false);
  AdLabor::CheckReviveVideo();
}
