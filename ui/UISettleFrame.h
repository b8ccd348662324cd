/*
 * Binds the parts of the settle screen to typed fields and leaves their use, including the choice
 * of "ctrlType", to its owner.
 */
#pragma once
// The skin of the settle screen: "ctrlType" 0 with the bus frame (levels 2–17), 1 without.
#include "platform/ui/UIShape.h"
#include "ui/UIBusUnlockFrame.h"

class UISettleFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/SettleFrame";
  static UISettleFrame* CreateInstance() { return CreateItem<UISettleFrame>("Game", "SettleFrame"); }
  eng::UIController* ctrlType = nullptr;
  eng::UIShape* gpPosA = nullptr;
  eng::UIShape* gpPosB = nullptr;
  eng::UIButton* btnNext = nullptr;
  UIBusUnlockFrame* frmBus = nullptr;
  // Looks the parts up by their authored names; until it has run, the fields are null.
  void OnConstruct() override {
    ctrlType = GetController("ctrlType");
    gpPosA = GetChild<eng::UIShape>("gpPosA");
    gpPosB = GetChild<eng::UIShape>("gpPosB");
    btnNext = GetChild<eng::UIButton>("btnNext");
    frmBus = GetChild<UIBusUnlockFrame>("frmBus");
  }
};
