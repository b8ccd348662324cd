/*
 * Rolls a label to the current like count whenever LIKE_CHANGE fires. Construction subscribes and
 * triggers the first roll itself, and a later message kills the running tween and starts another.
 * Dispose and the destructor both go through Release, which unsubscribes only once.
 */
#include "ui/UILikeCom.h"

#include <cmath>
#include <string>

#include "bus/BusGameManager.h"
#include "core/MsgType.h"

UILikeCom::~UILikeCom() { Release(); }

void UILikeCom::OnConstruct() {
  inst = this;
  posFlyIn = GetChild<eng::UIShape>("posFlyIn");
  MsgType::LIKE_CHANGE += calleeInt2Void::Of(this, &UILikeCom::OnCoinChange);
  _listening = true;
  OnCoinChange(0);
}

void UILikeCom::Dispose() {
  Release();
  UILabelText::Dispose();
}

void UILikeCom::Release() {
  // Cleared when it goes, so nobody reaches a freed counter through it.
  if (inst == this) inst = nullptr;
  if (_tlLike) _tlLike->Kill();
  _tlLike.reset();
  if (!_listening) return;
  MsgType::LIKE_CHANGE -= calleeInt2Void::Of(this, &UILikeCom::OnCoinChange);
  _listening = false;
}

void UILikeCom::OnCoinChange(int) {
  // The roll starts from the previous target, not from the number on screen, so a change during a
  // roll from 3 to 5 starts the next one at 5.
  _tweenValue = _count;
  BusGameManager* mgr = BusGameManager::inst.get();
  _count = mgr ? mgr->cntLike() : 0;
  if (_tlLike) _tlLike->Kill();
  _tlLike = eng::UITween::To(static_cast<float>(_tweenValue), static_cast<float>(_count), ROLL_TIME);
  _tlLike->SetEase(eng::Ease::Linear).SetTarget(this);
  _tlLike->OnUpdate([this](const eng::UITweener& t) { SetText(std::to_string(std::lround(t.value.x))); });
  _tlLike->OnComplete([this] { SetText(std::to_string(_count)); });
}
