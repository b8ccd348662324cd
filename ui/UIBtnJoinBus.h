#pragma once
// The "drive the bus" button of the join-bus question ("Game").
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "ui/UIItem.h"

class UIBtnJoinBus : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/BtnJoinBus";
  static UIBtnJoinBus* CreateInstance() { return CreateItem<UIBtnJoinBus>("Game", "BtnJoinBus"); }
  eng::UIController* ctrlState = nullptr;
  void OnConstruct() override {
    eng::UIButton::OnConstruct();
    ctrlState = GetController("ctrlState");
  }
};
