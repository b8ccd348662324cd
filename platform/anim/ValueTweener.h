#pragma once
// A tween of one value read and written through a getter and a setter: floats, integers (rounded),
// vectors and colours. The start value is read when the tween starts (after its delay). Kinds that
// reach their value directly (a transform's position, say) override Read and Write instead.
#include <cmath>
#include <functional>

#include "platform/anim/TweenCore.h"
#include "platform/core/Math.h"

namespace eng {

template <class T>
inline T TweenLerp(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}
template <>
inline int TweenLerp<int>(const int& a, const int& b, float t) {
  return static_cast<int>(std::lround(static_cast<double>(a) + static_cast<double>(b - a) * t));
}
template <>
inline Color TweenLerp<Color>(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
template <class T>
inline T TweenAdd(const T& a, const T& b) {
  return a + b;
}
template <>
inline Color TweenAdd<Color>(const Color& a, const Color& b) {
  return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
template <class T>
inline T TweenSub(const T& a, const T& b) {
  return a - b;
}
template <>
inline Color TweenSub<Color>(const Color& a, const Color& b) {
  return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
template <class T>
inline T TweenScale(const T& a, int k) {
  return a * static_cast<std::conditional_t<std::is_same_v<T, int>, int, float>>(k);
}
template <>
inline Color TweenScale<Color>(const Color& a, int k) {
  const float f = static_cast<float>(k);
  return {a.r * f, a.g * f, a.b * f, a.a * f};
}

template <class T>
class ValueTweener : public TweenCore {
 public:
  ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : get(std::move(getter)), set(std::move(setter)), to(endValue) {}
  explicit ValueTweener(T endValue) : to(endValue) {}

  // A fixed start value instead of the value read at the start.
  void From(const T& start) {
    from = start;
    _fromGiven = true;
  }

  std::function<T()> get;
  std::function<void(T)> set;
  T from{};
  T to{};

 protected:
  void Startup() override {
    if (!_fromGiven) from = Read(from);
    if (relative) to = TweenAdd(from, to);
  }
  void Apply(float eased, float t, int loop) override {
    T start = from;
    T end = to;
    if (loopType == LoopType::Incremental && loop > 0) {
      const T step = TweenScale(TweenSub(to, from), loop);
      start = TweenAdd(from, step);
      end = TweenAdd(to, step);
    }
    Write(TweenLerp(start, end, eased));
  }
  // The value now (`fallback` when there is nothing to read).
  virtual T Read(const T& fallback) { return get ? get() : fallback; }
  virtual void Write(const T& value) {
    if (set) set(value);
  }

 private:
  bool _fromGiven = false;
};

}  // namespace eng
