/*
 * Drives the HUD from three sources: touches start the level or open bus select, LIKE_CHANGE
 * messages send icons flying, and a check on each update follows the auto-pilot's time. OnInit
 * connects the first two, and Release undoes the message link and the shared inst.
 */
#include "ui/GamingWindow.h"

#include <cmath>

#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/PlayerBuffer.h"
#include "core/MsgType.h"
#include "platform/core/Scene.h"
#include "platform/ui/UIRoot.h"
#include "services/AdLabor.h"
#include "shell/GameText.h"
#include "ui/UIEmojiParticleCom.h"
#include "ui/UIFadeProxy.h"
#include "ui/UnitCvtUtil.h"
#include "ui/WinTopPerfabEffectWrapper.h"
#include "ui/WindowManager.h"

GamingWindow::GamingWindow(const WindowArgs&) : WindowExtend(typeid(GamingWindow)) {
  fitType = FitScreen::FullScreen;
  inst = this;
}

GamingWindow::~GamingWindow() { Release(); }

void GamingWindow::Dispose() {
  Release();
  WindowExtend::Dispose();
}

void GamingWindow::Release() {
  // A newer window may already have taken inst, so an older one clears it only if it is still its
  // own.
  if (inst == this) inst = nullptr;
  if (!_listening) return;
  MsgType::LIKE_CHANGE -= calleeInt2Void::Of(this, &GamingWindow::OnLikeChange);
  _listening = false;
}

void GamingWindow::OnInit() {
  WindowExtend::OnInit();
  _uiPanel = dynamic_cast<UIGamingFrame*>(contentPane());
  onTouchBegin.Add([this](eng::UIEventContext&) { TriggerStart(); });
  if (_uiPanel && _uiPanel->btnBus) {
    _uiPanel->btnBus->onTouchBegin.Add([](eng::UIEventContext& c) {
      // Without this the touch would go on to the window's own handler and start the level.
      c.StopPropagation();
      WindowManager::Open(WindowId::BUS_SELECT);
    });
  }
  MsgType::LIKE_CHANGE += calleeInt2Void::Of(this, &GamingWindow::OnLikeChange);
  _listening = true;
  AdLabor::CheckShowBanner();
}

void GamingWindow::OnUpdate() {
  WindowExtend::OnUpdate();
  ShowAutopilot();
}

// A like flies from above the bus into the counter's heart, an unlike the same way.
void GamingWindow::OnLikeChange(int delta) {
  const Bus* bus = Bus::inst.get();
  if (delta == 0 || !bus || !isShowing()) return;
  const eng::Vec3 above = bus->transform()->position() + eng::Vec3(0, 3, 0);
  UILikeCom* like = _uiPanel ? _uiPanel->comLike : nullptr;
  if (like && like->posFlyIn)
    UIEmojiParticleCom::Play(above, delta < 0, like->posFlyIn->LocalToGlobal({0, 0}));
  else
    UIEmojiParticleCom::Play(above, delta < 0);
}

// Blue sparks burst over the bus as the auto-pilot takes it.
void GamingWindow::Sparkle() {
  const Bus* bus = Bus::inst.get();
  if (!bus) return;
  // The prefab is looked up at the first burst and the pointer kept for later ones.
  if (!_sparkFx) _sparkFx = eng::Templates::Load(SPARK_FX);
  eng::UIRoot& root = eng::UIRoot::inst();
  const eng::Vec2 at = root.ScreenToUI(UnitCvtUtil::WorldPos2UIGlobal(bus->transform()->position()));
  WinTopPerfabEffectWrapper::Play(this, at, _sparkFx, SPARK_SEC, SPARK_COLOR);
}

// The text changes only when the whole seconds do, so no text is built every frame.
void GamingWindow::ShowAutopilot() {
  eng::UIComponent* tag = _uiPanel ? _uiPanel->comAutopilot : nullptr;
  if (!tag) return;
  const PlayerBuffer* buff = PlayerBuffer::inst.get();
  const bool on = buff && buff->hasBuff() && buff->curBuff().type == BUFF_TYPE::AUTO_PILOT && buff->timeLeft() > 0;
  // Rounding up shows 3 for 2.3 s left and keeps 1 until the time runs out, so 0 can stand for
  // hidden.
  const int secs = on ? static_cast<int>(std::ceil(buff->timeLeft())) : 0;
  if (secs == _autopilotSecs) return;
  const bool wasShown = _autopilotSecs > 0;
  _autopilotSecs = secs;
  // The fade and the sparks belong to the step from 0 to a positive count; going from 5 to 4
  // changes just the title.
  if (secs > 0 && !wasShown) {
    tag->visible = true;
    UIFadeProxy::FadeIn(tag);
    Sparkle();
  } else if (secs == 0 && wasShown) {
    // The tag stays visible until the fade ends, and the title keeps its last number meanwhile
    // because 0 is not written.
    UIFadeProxy::FadeOut(tag, [tag] { tag->visible = false; });
  }
  if (eng::UIObject* title = tag->GetChild("title"); title && secs > 0)
    title->SetText(GameText::Format("AUTOPILOT {0}s", std::to_string(secs)));
}

void GamingWindow::TriggerStart() {
  // The first touch passes and later ones stop here. The flag is set even when there is no manager
  // to tell.
  if (_isStart) return;
  if (_uiPanel && _uiPanel->ctrlState) _uiPanel->ctrlState->SetSelectedIndex(1);
  if (BusGameManager* mgr = BusGameManager::inst.get()) mgr->OnGameStart();
  _isStart = true;
}
