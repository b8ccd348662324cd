#include "ui/GamingWindow.h"

#include "bus/BusGameManager.h"
#include "services/AdLabor.h"
#include "ui/WindowManager.h"

GamingWindow::GamingWindow(const WindowArgs&) : WindowExtend(typeid(GamingWindow)) {
  fitType = FitScreen::FullScreen;
  inst = this;
}

GamingWindow::~GamingWindow() {
  if (inst == this) inst = nullptr;
}

void GamingWindow::Dispose() {
  if (inst == this) inst = nullptr;
  WindowExtend::Dispose();
}

void GamingWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIGamingFrame*>(contentPane());
  onTouchBegin.Add([this](eng::UIEventContext&) { TriggerStart(); });
  if (_uiPanel && _uiPanel->btnBus) {
    _uiPanel->btnBus->onTouchBegin.Add([](eng::UIEventContext& c) {
      c.StopPropagation();
      WindowManager::Open(WindowId::BUS_SELECT);
    });
  }
  AdLabor::CheckShowBanner();
}

void GamingWindow::TriggerStart() {
  if (_isStart) return;
  if (_uiPanel && _uiPanel->ctrlState) _uiPanel->ctrlState->SetSelectedIndex(1);
  if (BusGameManager* mgr = BusGameManager::inst.get()) mgr->OnGameStart();
  _isStart = true;
}
