/*
 * Polls AdLabor from a one-second timer and keeps its state in the controller's page. A change to
 * page 1 starts the number and the ring; TickOnce then counts down and shows the interstitial.
 * Release stops both timer and tween and can run twice, since it clears what it stops.
 */
#include "ui/UIADTickerCom.h"

#include <string>

#include "platform/ui/UITimers.h"
#include "services/AdLabor.h"

UIADTickerCom::~UIADTickerCom() { Release(); }

void UIADTickerCom::OnConstruct() {
  ctrlState = GetController("ctrlState");
  imgProgress = GetChild<eng::UIImage>("imgProgress");
  txtTime = GetChild("txtTime");
  tlFadeOut = GetTransition("tlFadeOut");
  tlFadeIn = GetTransition("tlFadeIn");
  _timer = eng::UITimers::Add(
      1, 0, [this] { OnTicker(); }, this);
}

void UIADTickerCom::Dispose() {
  Release();
  eng::UIComponent::Dispose();
}

void UIADTickerCom::Release() {
  if (_tlCountDown) _tlCountDown->Kill();
  _tlCountDown.reset();
  if (_timer) eng::UITimers::Remove(_timer);
  _timer = 0;
}

void UIADTickerCom::OnTicker() {
  if (!ctrlState) return;
  // If the answer turns back to 0 in mid-count, the page follows and the count is abandoned.
  const int wanted = AdLabor::IsIdleItstAvaiable(TIP_TIME_BEFORE_PLAY) ? 1 : 0;
  if (wanted != ctrlState->selectedIndex()) {
    ctrlState->SetSelectedIndex(wanted);
    if (wanted == 1) {
      // TickOnce runs in this same tick, so the first number shown is 4; zero comes four ticks
      // later, as the 4 s ring runs out.
      _tick2Play = TIP_TIME_BEFORE_PLAY;
      if (tlFadeIn) tlFadeIn->Play();
      PlayRing();
    }
  }
  if (ctrlState->selectedIndex() == 1) TickOnce();
}

void UIADTickerCom::TickOnce() {
  --_tick2Play;
  if (txtTime) txtTime->SetText(std::to_string(_tick2Play));
  if (_tick2Play > 0) return;
  ctrlState->SetSelectedIndex(0);
  AdLabor::ShowIdleItst();
}

void UIADTickerCom::PlayRing() {
  // An older tween would go on writing the same fill amount.
  if (_tlCountDown) _tlCountDown->Kill();
  if (!imgProgress) return;
  imgProgress->SetFillAmount(1);
  _tlCountDown = eng::UITween::To(1.f, 0.f, RING_TIME);
  _tlCountDown->SetEase(eng::Ease::Linear).SetTarget(this);
  _tlCountDown->OnUpdate([this](const eng::UITweener& t) { imgProgress->SetFillAmount(t.value.x); });
}
