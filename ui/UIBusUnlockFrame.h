#pragma once
// The bus frame of the settle screen: progress toward the next bus and, once a bus is complete
// ("ctrlState" 1), the offer to unlock it by video.
#include "platform/ui/UIRichTextField.h"
#include "ui/UIBtnGetSkin.h"
#include "ui/UIPreviewBusCom.h"

class UIBusUnlockFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/BusUnlockFrame";
  static UIBusUnlockFrame* CreateInstance() { return CreateItem<UIBusUnlockFrame>("Game", "BusUnlockFrame"); }
  eng::UIController* ctrlState = nullptr;
  UIPreviewBusCom* comPreviewer = nullptr;
  UIBtnGetSkin* btnUnlock = nullptr;
  eng::UIRichTextField* btnNoThanks = nullptr;
  eng::UIButton* btnNext = nullptr;
  eng::UIObject* lblTips = nullptr;
  void OnConstruct() override {
    ctrlState = GetController("ctrlState");
    comPreviewer = GetChild<UIPreviewBusCom>("comPreviewer");
    btnUnlock = GetChild<UIBtnGetSkin>("btnUnlock");
    btnNoThanks = GetChild<eng::UIRichTextField>("btnNoThanks");
    btnNext = GetChild<eng::UIButton>("btnNext");
    lblTips = GetChild("lblTips");
  }
};
