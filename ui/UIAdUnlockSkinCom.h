/*
 * Finds the panel's button, texts and idle animation by name when the item is constructed and
 * leaves them for other code to use; it attaches no handlers itself.
 */
#pragma once
// A spare unlock-by-video panel of the "Game" package; no screen drives it.
#include "platform/ui/UIRichTextField.h"
#include "platform/ui/UITransition.h"
#include "ui/UIBtnGetSkin.h"

class UIAdUnlockSkinCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Game/AdUnlockSkinCom";
  // This and the pointers below stay null until OnConstruct runs.
  UIBtnGetSkin* btnGetSkin = nullptr;
  eng::UIRichTextField* btnNoThanks = nullptr;
  eng::UIObject* lblTIps = nullptr;
  eng::UITransition* tlIdle = nullptr;
  void OnConstruct() override {
    btnGetSkin = GetChild<UIBtnGetSkin>("btnGetSkin");
    btnNoThanks = GetChild<eng::UIRichTextField>("btnNoThanks");
    lblTIps = GetChild("lblTIps");
    tlIdle = GetTransition("tlIdle");
  }
};
