#pragma once
// The mark on the conductor's seat at the gate ("ParkScene"): "ctrlState" 0 = free, 1 = the
// player sits there; it breathes while shown.
#include "park/ISeatMarkUI.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIConductorSitCom : public eng::UIComponent, public ISeatMarkUI {
 public:
  static constexpr const char* URL = "ui://ParkScene/ConductorSitCom";
  static UIConductorSitCom* CreateInstance() { return CreateItem<UIConductorSitCom>("ParkScene", "ConductorSitCom"); }

  eng::UIController* ctrlState = nullptr;
  eng::UITransition* tlBreath = nullptr;

  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    tlBreath = GetTransition("tlBreath");
    if (tlBreath) tlBreath->Play({}, -1);
  }
  void SetSeatState(int state) override {
    if (ctrlState) ctrlState->SetSelectedIndex(state);
  }
};
