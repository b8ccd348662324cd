/*
 * Gives the staff-unlock skin's controller, picture and buttons typed fields, filled in once at
 * construction. It holds no behaviour of its own; WinTool pairs it with StaffUnlockWindow under
 * WindowId::STAFF_UNLOCK.
 */
#pragma once
// The skin of the staff-unlock window ("Game"): "ctrlState" 0 = affordable, 1 = not enough money.
#include "platform/ui/UIController.h"
#include "platform/ui/UIImage.h"
#include "platform/ui/UILoader.h"
#include "ui/UIBtnGetStaff.h"
#include "ui/UIBtnPay.h"
#include "ui/UIBtnUsing.h"
#include "ui/UIItem.h"

class UIUnlockStaffFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/UnlockStaffFrame";
  static UIUnlockStaffFrame* CreateInstance() { return CreateItem<UIUnlockStaffFrame>("Game", "UnlockStaffFrame"); }

  eng::UIController* ctrlState = nullptr;
  eng::UIImage* imgBg = nullptr;
  UIBtnUsing* btnUsing = nullptr;
  eng::UILoader* btnClose = nullptr;
  UIBtnGetStaff* btnGetStaff = nullptr;
  UIBtnPay* btnPay = nullptr;

  // The strings are the names used inside the UI package, so renaming a child there means changing
  // its string here too.
  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    imgBg = GetChild<eng::UIImage>("imgBg");
    btnUsing = GetChild<UIBtnUsing>("btnUsing");
    btnClose = GetChild<eng::UILoader>("btnClose");
    btnGetStaff = GetChild<UIBtnGetStaff>("btnGetStaff");
    btnPay = GetChild<UIBtnPay>("btnPay");
  }
};
