#pragma once
// A component that reacts to taps: onClick fires when the finger lifts over it after going down
// on it. Its "title" child shows the title; a "button" controller, if authored, shows page 1
// while pressed. Every click plays UIConfig's button sound.
#include "platform/ui/UIComponent.h"

namespace eng {

class UIButton : public UIComponent {
 public:
  UIButton();
  std::string title() const;
  void SetTitle(const std::string& title);
  std::string text() const override { return title(); }
  void SetText(const std::string& t) override { SetTitle(t); }
  bool pressed() const { return _pressed; }
  bool playSound = true;

  void OnConstruct() override;
  void SetPressed(bool down);

 private:
  bool _pressed = false;
};

}  // namespace eng
