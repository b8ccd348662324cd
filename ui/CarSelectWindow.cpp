/*
 * Shows one bus at a time by its index and lets the player step through them, use one or leave.
 * OnInit takes the index from BusModel and wires the buttons; ShowBus stores a new index and turns
 * the display, then UpdateCurState sets the state page. A BUS_CHANGED message runs the same
 * refresh until RemoveHandler.
 */
#include "ui/CarSelectWindow.h"

#include "bus/BusModel.h"
#include "core/MsgType.h"

CarSelectWindow::CarSelectWindow(const WindowArgs&) : WindowExtend(typeid(CarSelectWindow)) {
  useModal = true;
  modalAlpha = 0;
  fitType = FitScreen::Center;
  fadeInType = FadeInType::ScaleIn;
  fadeInEase = eng::Ease::OutBack;
  fadeOutType = FadeOutType::ScaleOut;
  fadeOutEase = eng::Ease::InBack;
  fadeOutDuration = 0.33f;  // shared: every window fades out in 0.33 s from now on
  closeWhenEscape = true;   // its close button does nothing but close, so the back key may too
}

CarSelectWindow::~CarSelectWindow() { RemoveHandler(); }

void CarSelectWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UICarSelectFrame*>(contentPane());
  _idxCur = BusModel::inst()->curBusIdx();
  if (!_uiPanel) return;
  ShowBus(_idxCur);
  auto tap = [](eng::UIObject* o, std::function<void()> f) {
    if (o) o->onClick.Add([f](eng::UIEventContext&) { f(); });
  };
  tap(_uiPanel->btnClose, [this] { Close(); });
  // With five buses, adding 4 steps back and adding 6 steps forward without a negative remainder:
  // 0 goes to 4, and 4 goes to 10 % 5 = 0.
  tap(_uiPanel->btnLast, [this] { ShowBus((_idxCur + 4) % BusModel::MAX_NUM); });
  tap(_uiPanel->btnNext, [this] { ShowBus((_idxCur + 6) % BusModel::MAX_NUM); });
  tap(_uiPanel->btnUsing, [this] { OnUsingCar(); });
  MsgType::BUS_CHANGED += calleeVoid::Of(this, &CarSelectWindow::OnBusChanged);
  _listening = true;
}

void CarSelectWindow::ShowBus(int idx) {
  _idxCur = idx;
  if (_uiPanel->comCarHolder && _uiPanel->comCarHolder->ctrlType)
    _uiPanel->comCarHolder->ctrlType->SetSelectedIndex(idx);
  UpdateCurState();
}

void CarSelectWindow::UpdateCurState() {
  if (!_uiPanel) return;
  if (_uiPanel->ctrlState)
    _uiPanel->ctrlState->SetSelectedIndex(static_cast<int>(BusModel::inst()->FetchState(_idxCur)));
  if (_uiPanel->btnGetSkin) _uiPanel->btnGetSkin->_idxBus4Unlock = _idxCur;
}

void CarSelectWindow::OnUsingCar() {
  BusModel::inst()->ChangeBus(_idxCur);
  Close();
}

void CarSelectWindow::RemoveHandler() {
  // Dispose and the destructor both come here; the flag makes the second call harmless.
  if (!_listening) return;
  MsgType::BUS_CHANGED -= calleeVoid::Of(this, &CarSelectWindow::OnBusChanged);
  _listening = false;
}

void CarSelectWindow::Dispose() {
  RemoveHandler();
  WindowExtend::Dispose();
}
