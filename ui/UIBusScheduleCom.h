#pragma once
// The departure gauge at the park's bus stop ("ParkScene"): a bar that fills while the avatar
// waits in the stop.
#include "park/IProgressUI.h"
#include "platform/ui/UIImage.h"
#include "ui/UIItem.h"

class UIBusScheduleCom : public eng::UIComponent, public IProgressUI {
 public:
  static constexpr const char* URL = "ui://ParkScene/BusScheduleCom";
  static UIBusScheduleCom* CreateInstance() { return CreateItem<UIBusScheduleCom>("ParkScene", "BusScheduleCom"); }

  eng::UIImage* imgProgress = nullptr;
  float _fullHeight = 0;

  void OnConstruct() override;
  void UpdateProgress(float ratio) override;
};
