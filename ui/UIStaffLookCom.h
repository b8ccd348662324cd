#pragma once
// The mark over a staff place ("ParkScene"); it breathes while shown.
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIStaffLookCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://ParkScene/StaffLookCom";
  static UIStaffLookCom* CreateInstance() { return CreateItem<UIStaffLookCom>("ParkScene", "StaffLookCom"); }

  eng::UITransition* tlBreath = nullptr;

  void OnConstruct() override {
    tlBreath = GetTransition("tlBreath");
    if (tlBreath) tlBreath->Play({}, -1);
  }
};
