#pragma once
// The vibration switch on the park main window ("Game"): "ctrlState" 0 = vibration on, 1 = muted.
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "ui/UIItem.h"

class UIVibrateBtn : public eng::UIButton {
 public:
  static constexpr const char* URL = "ui://Game/VibrateBtn";
  static UIVibrateBtn* CreateInstance() { return CreateItem<UIVibrateBtn>("Game", "VibrateBtn"); }

  eng::UIController* ctrlState = nullptr;
  eng::UILoader* imgIcon = nullptr;

  void OnConstruct() override;
  void UpdateMuteState();
  void OnSwitchVibrate();
};
