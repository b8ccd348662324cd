/*
 * Exposes the toast's background, text and two transitions as typed pointers, filled at
 * construction.
 */
#pragma once
// The skin of the short message toast.
#include "platform/ui/UIImage.h"
#include "platform/ui/UIRichTextField.h"
#include "platform/ui/UITransition.h"
#include "ui/UIItem.h"

class UIFlashTipFrame : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://Gears/FlashTipFrame";
  static UIFlashTipFrame* CreateInstance() { return CreateItem<UIFlashTipFrame>("Gears", "FlashTipFrame"); }
  eng::UIImage* imgBG = nullptr;
  eng::UIRichTextField* txtTips = nullptr;
  eng::UITransition* tlFadeIn = nullptr;
  eng::UITransition* tlFadeOut = nullptr;
  void OnConstruct() override {
    imgBG = GetChild<eng::UIImage>("imgBG");
    txtTips = GetChild<eng::UIRichTextField>("txtTips");
    // Neither transition is started here, so the owner of the toast decides when it appears and
    // when it leaves.
    tlFadeIn = GetTransition("tlFadeIn");
    tlFadeOut = GetTransition("tlFadeOut");
  }
};
