/*
 * Holds the join-bus question's widgets as typed pointers, found by name when the item is
 * constructed; showing the window and answering clicks are left to its user.
 */
#pragma once
// The skin of the join-bus question ("Game").
#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILoader.h"
#include "ui/UIBtnJoinBus.h"
#include "ui/UIItem.h"

class UIJoinBusAskFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/JoinBusAskFrame";
  static UIJoinBusAskFrame* CreateInstance() { return CreateItem<UIJoinBusAskFrame>("Game", "JoinBusAskFrame"); }

  eng::UIController* ctrlState = nullptr;
  eng::UIImage* imgBg = nullptr;
  eng::UILoader* btnClose = nullptr;
  UIBtnJoinBus* btnPay = nullptr;

  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    imgBg = GetChild<eng::UIImage>("imgBg");
    btnClose = GetChild<eng::UILoader>("btnClose");
    // The child is named "btnPay" in the package although its class is UIBtnJoinBus, so the string
    // must stay as it is.
    btnPay = GetChild<UIBtnJoinBus>("btnPay");
  }
};
