/*
 * Offers two ways out of the prompt: both buttons close the window first, then one starts the
 * guide and the other sends the player to the bus through GamingCenter. The constructor takes the
 * joystick lock and Release gives it back.
 */
#include "ui/JoinBusAskWindow.h"

#include "park/GuideManager.h"
#include "shell/GamingCenter.h"
#include "ui/ParkJoystickLock.h"

JoinBusAskWindow::JoinBusAskWindow(const WindowArgs&) : WindowExtend(typeid(JoinBusAskWindow)) {
  useModal = true;
  modalAlpha = 0;
  fitType = FitScreen::Center;
  fadeInType = FadeInType::ScaleIn;
  fadeInEase = eng::Ease::OutBack;
  fadeOutType = FadeOutType::ScaleOut;
  fadeOutEase = eng::Ease::InBack;
  fadeOutDuration = 0.33f;
  ParkJoystickLock::Lock();
}

JoinBusAskWindow::~JoinBusAskWindow() { Release(); }

void JoinBusAskWindow::Dispose() {
  Release();
  WindowExtend::Dispose();
}

void JoinBusAskWindow::Release() {
  // Dispose and the destructor both come here; the flag makes the unlock run once per window.
  if (_released) return;
  _released = true;
  ParkJoystickLock::Unlock();
}

void JoinBusAskWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIJoinBusAskFrame*>(contentPane());
  if (!_uiPanel) return;
  if (_uiPanel->btnClose) _uiPanel->btnClose->onClick.Add([this](eng::UIEventContext&) { OnCloseClick(); });
  if (_uiPanel->btnPay) _uiPanel->btnPay->onClick.Add([this](eng::UIEventContext&) { OnJoinBus(); });
}

void JoinBusAskWindow::OnCloseClick() {
  Close();
  // After Close() no member is touched, only the GuideManager singleton; without a guide the click
  // just closes.
  if (GuideManager* guide = GuideManager::inst.get()) guide->ApplyGuide2Bus(true);
}

void JoinBusAskWindow::OnJoinBus() {
  Close();
  if (GamingCenter* center = GamingCenter::inst.get()) center->JoinBus(2);
}
