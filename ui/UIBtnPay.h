#pragma once
// The pay-with-money button of the staff window ("Game"); its title shows the price.
#include "platform/ui/UIButton.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIBtnPay : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/BtnPay";
  static UIBtnPay* CreateInstance() { return CreateItem<UIBtnPay>("Game", "BtnPay"); }
  eng::UITransition* tlLoading = nullptr;
  void OnConstruct() override {
    eng::UIButton::OnConstruct();
    tlLoading = GetTransition("tlLoading");
  }
};
