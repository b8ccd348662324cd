/*
 * Moves values over time and reports them through callbacks. UITween keeps shared handles, its
 * factories return a tween ready for chaining, and Advance steps the tweens and drops the killed
 * ones. Killing is final: the flag is set before the completion runs and the callbacks are then
 * released, so a tween can't complete twice.
 */
#include "platform/ui/UITween.h"

#include <algorithm>

#include "platform/anim/TweenPool.h"
#include "platform/ui/UIObject.h"

namespace eng {

void UITweener::Kill(bool complete) {
  if (_killed) return;
  _killed = true;
  if (complete && !_completed) {
    _completed = true;
    value = to;
    if (onUpdate) onUpdate(*this);
    if (auto done = onComplete) done();
  }
  onUpdate = nullptr;
  onComplete = nullptr;
}

void UITweener::Step(float dt) {
  if (_killed) return;
  if (delay > 0) {
    delay -= dt;
    if (delay > 0) return;
    dt = -delay;
    delay = 0;
  }
  elapsed += dt;
  // A duration of zero or less finishes on the first step after the delay.
  const float t = duration > 0 ? std::min(elapsed / duration, 1.f) : 1.f;
  value = from + (to - from) * Evaluate(ease, t);
  // Lands exactly on the end value, whatever the ease returned or rounding left.
  if (t >= 1) value = to;
  if (onUpdate) onUpdate(*this);
  // onUpdate may have killed the tween, and Kill has then already dealt with the completion.
  if (t >= 1 && !_killed) {
    _completed = true;
    _killed = true;
    auto done = std::move(onComplete);
    onUpdate = nullptr;
    onComplete = nullptr;
    if (done) done();
  }
}

// Tweens come from the pool of the animation tweens: a counter that rolls on every change of the
// money takes back the block of the last roll instead of reaching the heap.
UITweenHandle UITween::To(Vec4 from, Vec4 to, float duration) {
  auto t = std::allocate_shared<UITweener>(TweenPool<UITweener>{});
  t->from = from;
  t->to = to;
  t->value = from;
  t->duration = duration;
  // Room for 64 handles up front spares the small early regrowths.
  if (_tweens.capacity() < 64) _tweens.reserve(64);
  _tweens.push_back(t);
  return t;
}

UITweenHandle UITween::To(float from, float to, float duration) {
  return To(Vec4{from, 0, 0, 0}, Vec4{to, 0, 0, 0}, duration);
}
UITweenHandle UITween::To(Vec2 from, Vec2 to, float duration) { return To(Vec4{from, 0, 0}, Vec4{to, 0, 0}, duration); }

UITweenHandle UITween::Fade(UIObject* obj, float to, float duration) {
  // Starts from the alpha at the time of this call, not at the end of a delay set later. The
  // callback holds a bare pointer, so the tween must be killed through its target before obj goes.
  auto t = To(obj->alpha, to, duration);
  t->SetTarget(obj).OnUpdate([obj](const UITweener& tw) { obj->alpha = tw.value.x; });
  return t;
}

UITweenHandle UITween::Move(UIObject* obj, Vec2 to, float duration) {
  auto t = To(obj->xy(), to, duration);
  t->SetTarget(obj).OnUpdate([obj](const UITweener& tw) { obj->SetPosition(tw.value.x, tw.value.y); });
  return t;
}

UITweenHandle UITween::Scale(UIObject* obj, Vec2 to, float duration) {
  auto t = To(obj->scale(), to, duration);
  t->SetTarget(obj).OnUpdate([obj](const UITweener& tw) { obj->SetScale(tw.value.x, tw.value.y); });
  return t;
}

void UITween::Kill(const void* target, bool complete) {
  if (!target) return;
  for (size_t i = 0; i < _tweens.size(); ++i) {
    // Holds a handle because a completion may start tweens and move the vector's storage.
    auto t = _tweens[i];
    if (t->target == target) t->Kill(complete);
  }
}

bool UITween::IsTweening(const void* target) {
  return std::any_of(_tweens.begin(), _tweens.end(), [target](auto& t) { return t->target == target && !t->killed(); });
}

size_t UITween::count() {
  return static_cast<size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](auto& t) { return !t->killed(); }));
}

void UITween::Advance(float dt, float scaledDt) {
  // Tweens started by callbacks wait for the next Advance.
  const size_t n = _tweens.size();
  for (size_t i = 0; i < n; ++i) {
    auto t = _tweens[i];  // keeps it alive while its callbacks run
    t->Step(t->ignoreTimeScale ? dt : scaledDt);
  }
  std::erase_if(_tweens, [](const UITweenHandle& t) { return t->killed(); });
}

void UITween::Clear() {
  for (auto& t : _tweens) t->Kill(false);
  _tweens.clear();
}

}  // namespace eng
