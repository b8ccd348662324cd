#pragma once
// Property tweens of the UI: a value (up to four floats) goes from one value to another over a
// duration with an ease, calling back every step and at the end. Tweens tied to an object are
// killed when the object is disposed. Real time unless `ignoreTimeScale` is turned off.
#include <functional>
#include <memory>
#include <vector>

#include "platform/anim/Ease.h"
#include "platform/core/Math.h"

namespace eng {

class UIObject;

class UITweener {
 public:
  Vec4 from{0}, to{0}, value{0};
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  bool ignoreTimeScale = true;
  const void* target = nullptr;
  std::function<void(const UITweener&)> onUpdate;
  std::function<void()> onComplete;

  UITweener& SetEase(Ease e) {
    ease = e;
    return *this;
  }
  UITweener& SetDelay(float d) {
    delay = d;
    return *this;
  }
  UITweener& SetTarget(const void* t) {
    target = t;
    return *this;
  }
  UITweener& OnUpdate(std::function<void(const UITweener&)> f) {
    onUpdate = std::move(f);
    return *this;
  }
  UITweener& OnComplete(std::function<void()> f) {
    onComplete = std::move(f);
    return *this;
  }
  // Stops it; with `complete` it jumps to the end value and runs the completion first.
  void Kill(bool complete = false);
  bool killed() const { return _killed; }
  bool completed() const { return _completed; }

 private:
  friend class UITween;
  void Step(float dt);
  bool _killed = false;
  bool _completed = false;
};

using UITweenHandle = std::shared_ptr<UITweener>;

class UITween {
 public:
  static UITweenHandle To(float from, float to, float duration);
  static UITweenHandle To(Vec2 from, Vec2 to, float duration);
  static UITweenHandle To(Vec4 from, Vec4 to, float duration);
  // Common property tweens of an object (tied to it).
  static UITweenHandle Fade(UIObject* obj, float to, float duration);
  static UITweenHandle Move(UIObject* obj, Vec2 to, float duration);
  static UITweenHandle Scale(UIObject* obj, Vec2 to, float duration);
  static void Kill(const void* target, bool complete = false);
  static bool IsTweening(const void* target);
  static size_t count();
  static void Advance(float dt, float scaledDt);
  static void Clear();

 private:
  static inline std::vector<UITweenHandle> _tweens;
};

}  // namespace eng
