#pragma once
// The route progress bar of the bus HUD.
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UIGameProgressBar : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/GameProgressBar";
  static UIGameProgressBar* CreateInstance() { return CreateItem<UIGameProgressBar>("Game", "GameProgressBar"); }
  eng::UIImage* imgProgress = nullptr;
  void OnConstruct() override { imgProgress = GetChild<eng::UIImage>("imgProgress"); }
};
