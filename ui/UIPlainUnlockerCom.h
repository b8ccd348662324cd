#pragma once
// A ride-specific slot gauge of "ParkScene" as authored: a bar and a remaining amount, with no
// behaviour of its own (the park stage rebinds these items to UIUnlockerCom).
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

template <const char* Url>
class UIPlainUnlockerCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = Url;
  eng::UIImage* imgProgress = nullptr;
  eng::UIObject* lblRemain = nullptr;
  void OnConstruct() override {
    imgProgress = GetChild<eng::UIImage>("imgProgress");
    lblRemain = GetChild("lblRemain");
  }
};
