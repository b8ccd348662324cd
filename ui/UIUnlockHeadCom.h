/*
 * Looks up the controller and children of a head-and-progress widget by name at construction and
 * keeps them as typed pointers.
 */
#pragma once
// A spare head-and-progress widget of the staff screens ("Game"); nothing drives it.
#include "platform/ui/UIController.h"
#include "platform/ui/UILoader.h"
#include "ui/UIItem.h"

class UIUnlockHeadCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/UnlockHeadCom";
  static UIUnlockHeadCom* CreateInstance() { return CreateItem<UIUnlockHeadCom>("Game", "UnlockHeadCom"); }

  // This and the pointers below stay null until OnConstruct has run, so they are not for use
  // before then.
  eng::UIController* ctrlState = nullptr;
  eng::UILoader* imgHead = nullptr;
  eng::UILoader* imgPg = nullptr;
  eng::UIObject* lblRatio = nullptr;

  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    imgHead = GetChild<eng::UILoader>("imgHead");
    imgPg = GetChild<eng::UILoader>("imgPg");
    lblRatio = GetChild("lblRatio");
  }
};
