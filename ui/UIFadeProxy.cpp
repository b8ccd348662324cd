/*
 * Runs a scale tween and an alpha tween side by side on a widget, with the caller's callback tied
 * to the scale; a null widget returns early and its callback never runs.
 */
#include "ui/UIFadeProxy.h"

#include "platform/ui/UITween.h"

void UIFadeProxy::FadeIn(eng::UIObject* ui, std::function<void()> calleeIn) {
  if (!ui) return;
  // Tweens already running on the widget go first, or an unfinished fade-out would pull against
  // this one.
  eng::UITween::Kill(ui);
  ui->SetScale(0, 0);
  ui->alpha = 0;
  auto scale = eng::UITween::Scale(ui, {1, 1}, SCALE_SEC);
  scale->SetEase(eng::Ease::OutBack);
  if (calleeIn) scale->OnComplete(std::move(calleeIn));
  eng::UITween::Fade(ui, 1, ALPHA_IN_SEC)->SetEase(eng::Ease::Linear);
}

void UIFadeProxy::FadeOut(eng::UIObject* ui, std::function<void()> calleeOut) {
  if (!ui) return;
  eng::UITween::Kill(ui);
  auto scale = eng::UITween::Scale(ui, {0, 0}, SCALE_SEC);
  scale->SetEase(eng::Ease::InBack);
  if (calleeOut) scale->OnComplete(std::move(calleeOut));
  // The delay makes both tweens end together: 0.13 + 0.2 = 0.33 seconds, the scale's length.
  eng::UITween::Fade(ui, 0, ALPHA_OUT_SEC)->SetEase(eng::Ease::Linear).SetDelay(ALPHA_OUT_DELAY);
}
