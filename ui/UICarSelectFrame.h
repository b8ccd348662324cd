/*
 * Gathers the widgets of the bus-select window into typed pointers when its package item is
 * constructed, so that code using the window need not look them up by name.
 */
#pragma once
// The skin of the bus-select window; "ctrlState" is the shown bus's ownership state.
#include "platform/ui/UIImage.h"
#include "ui/UIBtnGetSkin.h"
#include "ui/UIBtnUsing.h"
#include "ui/UICarWrapperCom.h"

class UICarSelectFrame : public eng::UIComponent {
 public:
  // CreateItem builds the item by package and name, while BindItem registers the class under this
  // address; the two must name the same item, or CreateInstance returns null.
  static constexpr const char* URL = "ui://Game/CarSelectFrame";
  static UICarSelectFrame* CreateInstance() { return CreateItem<UICarSelectFrame>("Game", "CarSelectFrame"); }
  eng::UIController* ctrlState = nullptr;
  eng::UIImage* imgBg = nullptr;
  UICarWrapperCom* comCarHolder = nullptr;
  eng::UIButton* btnLast = nullptr;
  eng::UIButton* btnNext = nullptr;
  UIBtnUsing* btnUsing = nullptr;
  eng::UILoader* btnClose = nullptr;
  UIBtnGetSkin* btnGetSkin = nullptr;
  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    // The strings are the child names in the package, so renaming a child there means changing it
    // here too.
    imgBg = GetChild<eng::UIImage>("imgBg");
    comCarHolder = GetChild<UICarWrapperCom>("comCarHolder");
    btnLast = GetChild<eng::UIButton>("btnLast");
    btnNext = GetChild<eng::UIButton>("btnNext");
    btnUsing = GetChild<UIBtnUsing>("btnUsing");
    btnClose = GetChild<eng::UILoader>("btnClose");
    btnGetSkin = GetChild<UIBtnGetSkin>("btnGetSkin");
  }
};
