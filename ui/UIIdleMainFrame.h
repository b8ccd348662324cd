#pragma once
// The skin of the park main window ("Game"): money and visitor counters, the vibration switch and
// the idle-ad countdown, which all run on their own.
#include "platform/ui/UITransition.h"
#include "ui/UIADTickerCom.h"
#include "ui/UIDollarCom.h"
#include "ui/UIItem.h"
#include "ui/UITouristNumCom.h"
#include "ui/UIVibrateBtn.h"

class UIIdleMainFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/IdleMainFrame";
  static UIIdleMainFrame* CreateInstance() { return CreateItem<UIIdleMainFrame>("Game", "IdleMainFrame"); }

  UIVibrateBtn* btnVibrate = nullptr;
  eng::UITransition* tlFadeIn = nullptr;
  // Placed on the skin by its author; found by name for the screens' tests and pictures.
  UIDollarCom* comDollar = nullptr;
  UITouristNumCom* comTourist = nullptr;
  UIADTickerCom* comTicker = nullptr;

  void OnConstruct() override {
    btnVibrate = GetChild<UIVibrateBtn>("btnVibrate");
    tlFadeIn = GetTransition("tlFadeIn");
    comDollar = GetChild<UIDollarCom>("comDollar");
    comTourist = GetChild<UITouristNumCom>("comTourist");
    comTicker = GetChild<UIADTickerCom>("comTicker");
  }
};
