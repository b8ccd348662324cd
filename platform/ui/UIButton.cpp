/*
 * Connects touch events to the pressed look and the click sound; OnConstruct adds the handlers, so
 * it should run once per button.
 */
#include "platform/ui/UIButton.h"

#include "platform/ui/UIConfig.h"
#include "platform/ui/UIController.h"

namespace eng {

UIButton::UIButton() { opaque = true; }

std::string UIButton::title() const {
  UIObject* t = GetChild("title");
  return t ? t->text() : std::string();
}

void UIButton::SetTitle(const std::string& title) {
  if (UIObject* t = GetChild("title")) t->SetText(title);
}

void UIButton::SetPressed(bool down) {
  _pressed = down;
  if (UIController* c = GetController("button")) c->SetSelectedIndex(down ? 1 : 0);
  SetScale(down ? 0.95f : 1.f, down ? 0.95f : 1.f);
}

void UIButton::OnConstruct() {
  // A pivot already set to something other than zero is kept.
  if (pivot() == Vec2{0}) SetPivot(0.5f, 0.5f);
  onTouchBegin.Add([this](UIEventContext&) { SetPressed(true); });
  onTouchEnd.Add([this](UIEventContext&) { SetPressed(false); });
  onClick.Add([this](UIEventContext&) {
    // The sound is looked up at each click, so it can be installed later.
    if (playSound && UIConfig::buttonSound) UIConfig::buttonSound();
  });
}

}  // namespace eng
