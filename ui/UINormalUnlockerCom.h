#pragma once
// The plain slot gauge as authored ("ParkScene"); the park stage rebinds its item to UIUnlockerCom,
// so it is only created where that rebinding is not made.
#include "park/IInvestUI.h"
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UINormalUnlockerCom : public eng::UIComponent, public IInvestUI {
 public:
  static constexpr const char* URL = "ui://ParkScene/NormalUnlockerCom";
  static UINormalUnlockerCom* CreateInstance() {
    return CreateItem<UINormalUnlockerCom>("ParkScene", "NormalUnlockerCom");
  }

  eng::UIImage* imgProgress = nullptr;
  eng::UIObject* lblRemain = nullptr;

  void OnConstruct() override;
  // Scales the bar by the gauge's own height.
  void UpdateProgress(int payed, int total) override;
  void ChangeInvestState(bool investing) override {}
};
