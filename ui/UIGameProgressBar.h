#pragma once
// The route progress bar of the bus HUD. The fill sits in a clipping area the size of the track,
// so a ratio past 1 at the end of the road stays inside the card.
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UIGameProgressBar : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/GameProgressBar";
  static UIGameProgressBar* CreateInstance() { return CreateItem<UIGameProgressBar>("Game", "GameProgressBar"); }
  eng::UIImage* imgProgress = nullptr;
  eng::UIComponent* clipArea = nullptr;
  void OnConstruct() override {
    clipArea = GetChild<eng::UIComponent>("clipArea");
    imgProgress = (clipArea ? clipArea : this)->GetChild<eng::UIImage>("imgProgress");
  }
};
