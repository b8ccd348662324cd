#pragma once
// The skin of the bus HUD: "ctrlState" is 0 before the first touch and 1 after it.
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIGameInfoCom.h"
#include "ui/UIHatBtn.h"

class UIGamingFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/GamingFrame";
  static UIGamingFrame* CreateInstance() { return CreateItem<UIGamingFrame>("Game", "GamingFrame"); }

  eng::UIController* ctrlState = nullptr;
  UIGameInfoCom* comInfo = nullptr;
  UIHatBtn* btnBus = nullptr;
  eng::UITransition* tlUI = nullptr;

  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    comInfo = GetChild<UIGameInfoCom>("comInfo");
    btnBus = GetChild<UIHatBtn>("btnBus");
    tlUI = GetTransition("tlUI");
  }
};
