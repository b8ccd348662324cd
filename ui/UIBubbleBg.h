#pragma once
// A bubble with a filled gauge ("HUD" package).
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UIBubbleBg : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://HUD/BubbleBg";
  eng::UIImage* imgRatio = nullptr;
  void OnConstruct() override { imgRatio = GetChild<eng::UIImage>("imgRatio"); }
  void UpdateRatio(float value) {
    if (imgRatio) imgRatio->SetFillAmount(value);
  }
};
