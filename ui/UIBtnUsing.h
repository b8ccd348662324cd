/*
 * Binds the button's page controller when the package item is constructed, after the base button's
 * own set-up; ctrlState is null before that.
 */
#pragma once
// The "use this bus" button; its pages are authored.
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "ui/UIItem.h"

class UIBtnUsing : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/BtnUsing";
  static UIBtnUsing* CreateInstance() { return CreateItem<UIBtnUsing>("Game", "BtnUsing"); }
  eng::UIController* ctrlState = nullptr;
  void OnConstruct() override {
    eng::UIButton::OnConstruct();
    ctrlState = GetController("ctrlState");
  }
};
