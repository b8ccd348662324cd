/*
 * Looks up the controllers and children of the bus picture once, at construction, and leaves
 * choosing the page to its users.
 */
#pragma once
// The bus picture of the bus-select window: "ctrlType" shows bus 0 to 4.
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "ui/UIItem.h"

class UICarWrapperCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/CarWrapperCom";
  static UICarWrapperCom* CreateInstance() { return CreateItem<UICarWrapperCom>("Game", "CarWrapperCom"); }
  eng::UIController* ctrlType = nullptr;
  eng::UIController* ctrlState = nullptr;
  eng::UIComponent* holderCar = nullptr;
  eng::UILoader* imgUnlocked = nullptr;
  void OnConstruct() override {
    // The two controllers are separate: ctrlType picks the bus, and changing ctrlState does not go
    // through it.
    ctrlType = GetController("ctrlType");
    ctrlState = GetController("ctrlState");
    holderCar = GetChild<eng::UIComponent>("holderCar");
    imgUnlocked = GetChild<eng::UILoader>("imgUnlocked");
  }
};
