/*
 * Shows one text and ends itself through two chained timers: OnInit starts the first, whose
 * OnFadeOut plays the fade and starts the second, which closes the window.
 */
#include "ui/FlashTipWindow.h"

#include "platform/ui/UITimers.h"
#include "ui/OcclusionFullWinExtend.h"

FlashTipWindow::FlashTipWindow(const WindowArgs& args) : WindowExtend(typeid(FlashTipWindow)) {
  if (!args.empty()) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so another
    // argument type leaves the text empty.
    if (auto* s = std::any_cast<std::string>(&args[0]))
      _content = *s;
    else if (auto* c = std::any_cast<const char*>(&args[0]))
      _content = *c;
  }
  fitType = FitScreen::FullScreen;
}

void FlashTipWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIFlashTipFrame*>(contentPane());
  if (!_uiPanel) return;
  _uiPanel->touchable = false;
  if (auto* txt = _uiPanel->txtTips) {
    txt->SetText(_content);
    txt->SetPosition(txt->x(), txt->y() - OcclusionFullWinExtend::FixBottomHeight);  // clear the banner
  }
  if (_uiPanel->tlFadeIn) _uiPanel->tlFadeIn->Play();
  _keepTimer = eng::UITimers::CallLater(
      KEEP_IN, [this] { OnFadeOut(); }, this);
}

void FlashTipWindow::OnFadeOut() {
  if (_uiPanel && _uiPanel->tlFadeOut) _uiPanel->tlFadeOut->Play();
  _closeTimer = eng::UITimers::CallLater(
      FADE_OUT_DURATION, [this] { Close(); }, this);
}

void FlashTipWindow::Dispose() {
  // Both timers hold this window, so they must be gone before it is.
  eng::UITimers::Remove(_keepTimer);
  eng::UITimers::Remove(_closeTimer);
  if (_uiPanel && _uiPanel->tlFadeOut) _uiPanel->tlFadeOut->Stop(false, false);
  WindowExtend::Dispose();
}
