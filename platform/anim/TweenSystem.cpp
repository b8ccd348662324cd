/*
 * Keeps shared ownership of the running tweens in one list and steps each of them once per frame.
 * Callbacks run inside these loops and may add tweens, so the loops go by index and ended tweens
 * stay listed until the sweep that closes the frame step.
 */
#include "platform/anim/TweenSystem.h"

#include <algorithm>

namespace eng {

TweenSystem& TweenSystem::Get() {
  static TweenSystem system;
  system.Attach();
  return system;
}

void TweenSystem::Attach() {
  if (_attached) return;
  _attached = true;
  _tweens.reserve(1024);
  Engine::AddSystem(this, 100);
}

void TweenSystem::Add(std::shared_ptr<TweenCore> tween) {
  tween->createdFrame = Time::frameCount;
  _tweens.push_back(std::move(tween));
}

void TweenSystem::AfterLateUpdate() {
  const int frame = Time::frameCount;
  // Tweens added by callbacks land past `count` and wait for the next frame.
  const size_t count = _tweens.size();
  // The raw pointer outlives a reallocation of the list, since the tween itself does not move.
  for (size_t i = 0; i < count; ++i) {
    TweenCore* t = _tweens[i].get();
    if (t->ended() || t->inSequence || t->createdFrame == frame) continue;
    t->Advance(t->unscaled ? Time::unscaledDeltaTime : Time::deltaTime);
  }
  // A tween taken into a sequence leaves too; this list no longer steps it.
  std::erase_if(_tweens, [](const std::shared_ptr<TweenCore>& t) { return t->ended() || t->inSequence; });
}

int TweenSystem::KillTarget(ObjectHandle target, bool complete) {
  if (target.index == 0) return 0;
  int killed = 0;
  for (size_t i = 0; i < _tweens.size(); ++i) {
    TweenCore* t = _tweens[i].get();
    if (t->ended() || t->inSequence || !(t->target == target)) continue;
    t->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::KillAll(bool complete) {
  int killed = 0;
  // The size is read again each round, so tweens added by a kill callback are killed as well.
  for (size_t i = 0; i < _tweens.size(); ++i) {
    if (_tweens[i]->ended() || _tweens[i]->inSequence) continue;
    _tweens[i]->Kill(complete);
    ++killed;
  }
  return killed;
}

int TweenSystem::RunningCount() const {
  int n = 0;
  for (auto& t : _tweens) n += !t->ended() && !t->inSequence;
  return n;
}

void TweenSystem::OnShutdown() {
  // Moved out first, so a callback that adds a tween cannot disturb this loop.
  auto tweens = std::move(_tweens);
  _tweens.clear();
  for (auto& t : tweens) t->Kill(false);
  _attached = false;
}

}  // namespace eng
