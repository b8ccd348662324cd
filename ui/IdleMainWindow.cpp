/*
 * Publishes itself as the shared instance on construction, then on init starts the panel's fade-in
 * and asks the ad layer to check the banner.
 */
#include "ui/IdleMainWindow.h"

#include "services/AdLabor.h"

IdleMainWindow::IdleMainWindow(const WindowArgs&) : WindowExtend(typeid(IdleMainWindow)) {
  fitType = FitScreen::FullScreen;
  fadeOutType = FadeOutType::AlphaOut;
  fadeOutEase = eng::Ease::Linear;
  fadeOutDuration = 0.33f;
  inst = this;
}

IdleMainWindow::~IdleMainWindow() {
  // Cleared only while inst still points here, so a newer window keeps its place.
  if (inst == this) inst = nullptr;
}

void IdleMainWindow::Dispose() {
  if (inst == this) inst = nullptr;
  WindowExtend::Dispose();
}

void IdleMainWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIIdleMainFrame*>(contentPane());
  if (_uiPanel && _uiPanel->tlFadeIn) _uiPanel->tlFadeIn->Play();
  AdLabor::CheckShowBanner();
}
