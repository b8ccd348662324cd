/*
 * Prepares the result panel hidden, reveals it 0.2 s later with coins, confetti and sound, and
 * leaves through AutoNext. The next, no-thanks and rewarded unlock paths all end there: the window
 * closes, GamingCenter moves to the park and an AdLabor call is queued.
 */
#include "ui/SettleWindow.h"

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "core/SoundCache.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITimers.h"
#include "services/AdLabor.h"
#include "services/ReviewAsker.h"
#include "shell/CodePipeline.h"
#include "shell/GamingCenter.h"
#include "ui/UIZellSettleEffect.h"

SettleWindow::SettleWindow(const WindowArgs&) : WindowExtend(typeid(SettleWindow)) {
  useModal = true;
  modalAlpha = 0;
  fitType = FitScreen::FullScreen;
}

void SettleWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UISettleFrame*>(contentPane());
  if (!_uiPanel) return;
  // The level manager raises the level number right after opening this window: here it is
  // still the level just passed.
  const int passed = BusGameManager::gameLv;
  _uiPanel->visible = false;
  // Page 0 is for passed levels 2 to 17 inclusive; levels 1 and 18 both give page 1.
  if (_uiPanel->ctrlType) _uiPanel->ctrlType->SetSelectedIndex(passed >= 2 && passed <= 17 ? 0 : 1);
  // The delay also lets the level number rise first, which OnDelayShow counts on when it subtracts
  // 1.
  eng::UITimers::CallLater(
      0.2f, [this] { OnDelayShow(); }, this);
  auto tap = [this](eng::UIObject* o) {
    if (o) o->onClick.Add([this](eng::UIEventContext&) { OnNextClick(); });
  };
  tap(_uiPanel->btnNext);
  if (UIBusUnlockFrame* frm = _uiPanel->frmBus) {
    tap(frm->btnNext);
    tap(frm->btnNoThanks);
    if (frm->btnUnlock) {
      // The button calls this only after a rewarded video, so one that is broken off leaves the
      // window open.
      frm->btnUnlock->OnSkinVideoClose = [this](bool rewarded) { OnSkinUnlockComplete(rewarded); };
      // Must be set before the player can click: the button unlocks exactly this index when the
      // reward comes.
      frm->btnUnlock->_idxBus4Unlock = BusModel::inst()->FetchIdxByLevel();
    }
  }
}

void SettleWindow::OnDelayShow() {
  // No null check is needed, because OnInit starts the timer only when the panel exists.
  _uiPanel->visible = true;
  if (_uiPanel->frmBus && _uiPanel->frmBus->comPreviewer) _uiPanel->frmBus->comPreviewer->ShowLevelUnlock();
  Burst(_uiPanel->gpPosA);
  Burst(_uiPanel->gpPosB);
  // Confetti from the two top corners, over the coins.
  const float width = eng::UIRoot::inst().width();
  Confetti({0, 0}, "Prefabs/ConfettiLeft");
  Confetti({width, 0}, "Prefabs/ConfettiRight");
  SoundCache::Play(SoundCache::vip);
  ReviewAsker::MaybeAsk(BusGameManager::gameLv - 1);  // gameLv is the next level by now
}

void SettleWindow::Confetti(eng::Vec2 global, const char* effect) {
  const eng::GameObject* tpl = eng::Templates::Load(effect);
  // A template that fails to load costs only the confetti; the rest of the reveal goes on.
  if (!tpl) return;
  if (UIZellSettleEffect* fx = UIZellSettleEffect::FetchInst()) fx->Play(global, nullptr, CONFETTI_SEC, -1, tpl);
}

void SettleWindow::Burst(eng::UIShape* at) {
  if (!at) return;
  // The shape's position is relative to the panel, while the effect is placed in global
  // coordinates.
  const eng::Vec2 global = _uiPanel->LocalToGlobal(at->xy());
  if (UIZellSettleEffect* fx = UIZellSettleEffect::FetchInst()) fx->Play(global, nullptr, BURST_SEC, -1);
}

void SettleWindow::AutoNext() {
  Close();
  if (GamingCenter* center = GamingCenter::inst.get()) center->JoinIdle(1);
  // Queued, not called: after a rewarded video UIBtnGetSkin still calls AdLabor::OnVideoClose once
  // this returns, and that has to come first.
  CodePipeline::Push4Invoke(calleeVoid::Of(&AdLabor::ItstJoinGame));
}
