#pragma once
// The skin of the bus HUD: "ctrlState" is 0 before the first touch and 1 after it; "comLike"
// counts the level's likes, "comAutopilot" shows while a revive's auto-pilot drives.
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIGameInfoCom.h"
#include "ui/UIHatBtn.h"
#include "ui/UILikeCom.h"

class UIGamingFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/GamingFrame";
  static UIGamingFrame* CreateInstance() { return CreateItem<UIGamingFrame>("Game", "GamingFrame"); }

  eng::UIController* ctrlState = nullptr;
  UIGameInfoCom* comInfo = nullptr;
  UIHatBtn* btnBus = nullptr;
  eng::UITransition* tlUI = nullptr;
  UILikeCom* comLike = nullptr;
  eng::UIComponent* comAutopilot = nullptr;

  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    comInfo = GetChild<UIGameInfoCom>("comInfo");
    btnBus = GetChild<UIHatBtn>("btnBus");
    tlUI = GetTransition("tlUI");
    comLike = GetChild<UILikeCom>("comLike");
    comAutopilot = GetChild<eng::UIComponent>("comAutopilot");
  }
};
