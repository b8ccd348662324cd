#pragma once
// The restart button of the bus HUD: appears 3 s after the HUD is built and restarts the level.
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "ui/UIItem.h"

class UIRestartBtn : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/RestartBtn";
  static UIRestartBtn* CreateInstance() { return CreateItem<UIRestartBtn>("Game", "RestartBtn"); }
  static inline eng::Ref<UIRestartBtn> inst;

  eng::UIController* ctrlState = nullptr;
  eng::UILoader* imgIcon = nullptr;

  ~UIRestartBtn() override;
  void OnConstruct() override;
  void Dispose() override;
  // The bus reached the end of its road: fade out and take no more taps.
  void Hide();

 private:
  void OnDelayEnable();
  void OnRestartClick();
  int _delayTimer = 0;
};
