/*
 * Gives the bus-select button direct access to its "title" text field, looked up after the base
 * button's own construction.
 */
#pragma once
// The bus-select button of the bus HUD.
#include "platform/ui/UIButton.h"
#include "platform/ui/UITextField.h"
#include "ui/UIItem.h"

class UIHatBtn : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/HatBtn";
  static UIHatBtn* CreateInstance() { return CreateItem<UIHatBtn>("Game", "HatBtn"); }
  eng::UITextField* titleField = nullptr;
  void OnConstruct() override {
    eng::UIButton::OnConstruct();
    titleField = GetChild<eng::UITextField>("title");
  }
};
