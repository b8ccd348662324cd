#pragma once
// After a passed level: coin bursts, progress toward the next bus with the unlock offer, and on
// to the park.
#include "ui/UISettleFrame.h"
#include "ui/WindowExtend.h"

class SettleWindow : public WindowExtend {
 public:
  static constexpr float BURST_SEC = 3.0f;
  static constexpr float CONFETTI_SEC = 2.2f;

  explicit SettleWindow(const WindowArgs& args);
  UISettleFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void OnDelayShow();
  void OnNextClick() { AutoNext(); }
  void OnSkinUnlockComplete(bool rewarded) { AutoNext(); }
  void AutoNext();
  void Burst(eng::UIShape* at);
  void Confetti(eng::Vec2 global, const char* effect);
  int _idxUnlockPart = 0;
  UISettleFrame* _uiPanel = nullptr;
};
