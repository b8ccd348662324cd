/*
 * Collects the fail screen's controller, text, two position shapes and retry button at
 * construction; it holds no behaviour, so reacting to the button is up to the code that uses the
 * skin.
 */
#pragma once
// The skin of the fail screen.
#include "platform/ui/UIButton.h"
#include "platform/ui/UIController.h"
#include "platform/ui/UIShape.h"
#include "ui/UIItem.h"

class UIFailFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/FailFrame";
  static UIFailFrame* CreateInstance() { return CreateItem<UIFailFrame>("Game", "FailFrame"); }
  eng::UIController* ctrlType = nullptr;
  eng::UIObject* txtFail = nullptr;
  eng::UIShape* gpPosA = nullptr;
  eng::UIShape* gpPosB = nullptr;
  eng::UIButton* btnTryAgain = nullptr;
  void OnConstruct() override {
    // These lookups go by package name, and the pointers are null until OnConstruct has run.
    ctrlType = GetController("ctrlType");
    txtFail = GetChild("txtFail");
    gpPosA = GetChild<eng::UIShape>("gpPosA");
    gpPosB = GetChild<eng::UIShape>("gpPosB");
    btnTryAgain = GetChild<eng::UIButton>("btnTryAgain");
  }
};
