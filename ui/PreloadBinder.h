#pragma once
// Binds the "Preload" package's classes to their items.
#include "ui/UIBannerPlaceHolder.h"
#include "ui/UIFullBannerRootFrame.h"
#include "ui/UIPreloadFrame.h"
#include "ui/UISceneLoadingCom.h"

class PreloadBinder {
 public:
  static void BindAll() {
    BindItem<UIFullBannerRootFrame>();
    BindItem<UIBannerPlaceHolder>();
    BindItem<UIPreloadFrame>();
    BindItem<UISceneLoadingCom>();
  }
};
