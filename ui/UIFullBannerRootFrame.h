#pragma once
// The skin of the banner root window: it holds the banner placeholder at the bottom.
#include "ui/UIBannerPlaceHolder.h"
#include "ui/UIItem.h"

class UIFullBannerRootFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Preload/FullBannerRootFrame";
  static UIFullBannerRootFrame* CreateInstance() {
    return CreateItem<UIFullBannerRootFrame>("Preload", "FullBannerRootFrame");
  }
  UIBannerPlaceHolder* comBannerHolder = nullptr;
  void OnConstruct() override { comBannerHolder = GetChild<UIBannerPlaceHolder>("comBannerHolder"); }
};
