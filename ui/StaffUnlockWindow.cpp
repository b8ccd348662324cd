/*
 * Sells one slot's unlock for park money or through the video button. The constructor takes the
 * price and the slot record from the arguments and locks the joystick, OnInit wires the buttons,
 * and both purchase paths end in UnlockRidesSlot and Close. Release undoes the lock and the video
 * callback.
 */
#include "ui/StaffUnlockWindow.h"

#include <string>

#include "park/BusParkModel.h"
#include "ui/ParkJoystickLock.h"

StaffUnlockWindow::StaffUnlockWindow(const WindowArgs& args) : WindowExtend(typeid(StaffUnlockWindow)) {
  if (!args.empty()) {
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, so a wrong
    // argument leaves the price at 0.
    if (const int* cost = std::any_cast<int>(&args[0])) _cost = *cost;
  }
  if (args.size() > 1) {
    // Sharing ownership keeps the record alive for as long as the window may still unlock it.
    if (const auto* inst = std::any_cast<std::shared_ptr<RidesInst>>(&args[1])) _inst = *inst;
  }
  useModal = true;
  modalAlpha = 0;
  fitType = FitScreen::Center;
  fadeInType = FadeInType::ScaleIn;
  fadeInEase = eng::Ease::OutBack;
  fadeOutType = FadeOutType::ScaleOut;
  fadeOutEase = eng::Ease::InBack;
  fadeOutDuration = 0.33f;
  closeWhenEscape = true;  // closing hires nobody, so the back key may do it
  ParkJoystickLock::Lock();
}

StaffUnlockWindow::~StaffUnlockWindow() { Release(); }

void StaffUnlockWindow::Dispose() {
  Release();
  WindowExtend::Dispose();
}

void StaffUnlockWindow::Release() {
  if (_released) return;
  _released = true;
  // The callback captures this window, so it is dropped before the window goes away.
  if (_uiPanel && _uiPanel->btnGetStaff) _uiPanel->btnGetStaff->OnVideoRwd = nullptr;
  ParkJoystickLock::Unlock();
}

void StaffUnlockWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIUnlockStaffFrame*>(contentPane());
  if (!_uiPanel) return;
  // Page 1 means too little money: at a price of 100, a balance of 99 gives page 1 and 100 gives
  // page 0.
  if (_uiPanel->ctrlState) _uiPanel->ctrlState->SetSelectedIndex(BusParkModel::inst()->money() < _cost ? 1 : 0);
  if (_uiPanel->btnPay) {
    _uiPanel->btnPay->SetTitle(std::to_string(_cost));
    _uiPanel->btnPay->onClick.Add([this](eng::UIEventContext&) { OnMoneyUnlockStaff(); });
  }
  if (_uiPanel->btnClose) _uiPanel->btnClose->onClick.Add([this](eng::UIEventContext&) { Close(); });
  if (_uiPanel->btnGetStaff)
    _uiPanel->btnGetStaff->OnVideoRwd = [this](bool rewarded) { OnVideoUnlockStaff(rewarded); };
}

void StaffUnlockWindow::OnMoneyUnlockStaff() {
  BusParkModel* model = BusParkModel::inst();
  // Checked again because the balance may have changed since OnInit; when it falls short, nothing
  // is spent and the window stays open.
  if (model->money() < _cost) {
    if (_uiPanel && _uiPanel->ctrlState) _uiPanel->ctrlState->SetSelectedIndex(1);
    return;
  }
  model->AddMoney(-_cost);
  if (_inst) model->UnlockRidesSlot(_inst);
  Close();
}

void StaffUnlockWindow::OnVideoUnlockStaff(bool) {
  if (_inst) {
    _inst->payed = 0;
    BusParkModel::inst()->UnlockRidesSlot(_inst);
  }
  Close();
}
