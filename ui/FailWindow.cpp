/*
 * Offers one way out: the button closes the window, calls JoinBus(0) if a gaming center exists,
 * and then queues an AdLabor call.
 */
#include "ui/FailWindow.h"

#include "services/AdLabor.h"
#include "shell/CodePipeline.h"
#include "shell/GamingCenter.h"

FailWindow::FailWindow(const WindowArgs&) : WindowExtend(typeid(FailWindow)) {
  useModal = true;
  modalAlpha = 0;
  fitType = FitScreen::FullScreen;
}

void FailWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIFailFrame*>(contentPane());
  if (_uiPanel && _uiPanel->btnTryAgain)
    _uiPanel->btnTryAgain->onClick.Add([this](eng::UIEventContext&) { OnNextClick(); });
}

void FailWindow::OnNextClick() {
  Close();
  if (GamingCenter* center = GamingCenter::inst.get()) center->JoinBus(0);
  // This is queued even when there is no gaming center to join a bus.
  CodePipeline::Push4Invoke(calleeVoid::Of(&AdLabor::ItstJoinGame));
}
