#pragma once
// A short message that fades in, stays 1.3 s, fades out in 1.2 s and closes itself.
#include <string>

#include "ui/UIFlashTipFrame.h"
#include "ui/WindowExtend.h"

class FlashTipWindow : public WindowExtend {
 public:
  static constexpr float KEEP_IN = 1.3f;
  static constexpr float FADE_OUT_DURATION = 1.2f;

  explicit FlashTipWindow(const WindowArgs& args);
  void Dispose() override;
  const std::string& content() const { return _content; }
  UIFlashTipFrame* panel() const { return _uiPanel; }

 protected:
  void OnInit() override;

 private:
  void OnFadeOut();
  std::string _content;
  UIFlashTipFrame* _uiPanel = nullptr;
  int _keepTimer = 0, _closeTimer = 0;
};
