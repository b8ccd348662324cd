/*
 * Shows the money still owed and the paid share, and publishes the latest constructed instance
 * through a static reference that its disposal or destruction clears.
 */
#pragma once
// A spare money-needed bubble ("HUD" package); nothing in the game drives it yet.
#include <algorithm>
#include <string>

#include "platform/ui/UIShape.h"
#include "ui/UIBubbleBg.h"

class UIUniversalUnlockCom : public eng::UIComponent {
 public:
  static constexpr const char* URL = "ui://HUD/UniversalUnlockCom";
  static inline eng::Ref<UIUniversalUnlockCom> inst;
  UIBubbleBg* bgBubble = nullptr;
  eng::UIObject* lblMoneyRequire = nullptr;
  eng::UIShape* posMoneyFlyIn = nullptr;

  ~UIUniversalUnlockCom() override {
    // The comparison keeps an older instance from clearing the reference to a newer one.
    if (inst == this) inst = nullptr;
  }
  void OnConstruct() override {
    inst = this;
    bgBubble = GetChild<UIBubbleBg>("bgBubble");
    lblMoneyRequire = GetChild("lblMoneyRequire");
    posMoneyFlyIn = GetChild<eng::UIShape>("posMoneyFlyIn");
  }
  void Dispose() override {
    if (inst == this) inst = nullptr;
    eng::UIComponent::Dispose();
  }
  void UpdateRatio(int pay, int total) {
    visible = true;
    // Overpaying shows $0: 120 paid of 100 gives max(-20, 0).
    if (lblMoneyRequire) lblMoneyRequire->SetText("$" + std::to_string(std::max(total - pay, 0)));
    // 30 paid of 120 gives 0.25; a zero total gives 0 instead of a division by zero.
    if (bgBubble) bgBubble->UpdateRatio(total > 0 ? static_cast<float>(pay) / static_cast<float>(total) : 0.f);
  }
};
