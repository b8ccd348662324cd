/*
 * Binds the parts of the preload screen to typed fields; it has no logic of its own and leaves the
 * loading to comLoadScene.
 */
#pragma once
// The skin of the preload screen: the title, layout marks and the scene-loading bar.
#include "platform/ui/UIShape.h"
#include "platform/ui/UITextField.h"
#include "ui/UIItem.h"
#include "ui/UISceneLoadingCom.h"

class UIPreloadFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Preload/PreloadFrame";
  static UIPreloadFrame* CreateInstance() { return CreateItem<UIPreloadFrame>("Preload", "PreloadFrame"); }
  eng::UIShape* gpTop = nullptr;
  eng::UIShape* gpBottom = nullptr;
  eng::UIShape* gpMiddle = nullptr;
  eng::UITextField* lblTitle = nullptr;
  UISceneLoadingCom* comLoadScene = nullptr;
  // The fields are null until this has run, so they can be used only after construction. The names
  // are lookup keys and have to agree with the authored item.
  void OnConstruct() override {
    gpTop = GetChild<eng::UIShape>("gpTop");
    gpBottom = GetChild<eng::UIShape>("gpBottom");
    gpMiddle = GetChild<eng::UIShape>("gpMiddle");
    lblTitle = GetChild<eng::UITextField>("lblTitle");
    comLoadScene = GetChild<UISceneLoadingCom>("comLoadScene");
  }
};
