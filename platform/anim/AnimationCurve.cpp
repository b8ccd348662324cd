/*
 * Turns authored keys into a curve that can be evaluated at a given time. Keys enter through
 * SetKeys, from the constructor as well as from Load, and Prepare then sorts them and fills open
 * tangents. Evaluate depends on that order and on every tangent being a number.
 */
#include "platform/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {

namespace {
float Slope(const Keyframe& a, const Keyframe& b) {
  const float dt = b.time - a.time;
  // Keys at the same time have no slope; 0 avoids the division.
  return dt > 0 ? (b.value - a.value) / dt : 0.0f;
}
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, Mode mode) { SetKeys(std::move(keys), mode); }

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  return AnimationCurve({{t0, v0}, {t1, v1}}, Mode::Linear);
}

AnimationCurve AnimationCurve::Constant(float value) { return AnimationCurve({{0, value}}, Mode::Linear); }

void AnimationCurve::SetKeys(std::vector<Keyframe> keys, Mode mode) {
  _keys = std::move(keys);
  _mode = mode;
  Prepare();
}

void AnimationCurve::Prepare() {
  // Stable sorting keeps the authored order of keys that share a time, so a jump keeps its
  // direction.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  const size_t n = _keys.size();
  for (size_t i = 0; i < n; ++i) {
    Keyframe& k = _keys[i];
    // NAN marks a missing neighbour, so an end key in linear mode borrows the slope of its other
    // side.
    const float before = i > 0 ? Slope(_keys[i - 1], k) : NAN;
    const float after = i + 1 < n ? Slope(k, _keys[i + 1]) : NAN;
    float in, out;
    // For keys (0, 0), (1, 2), (2, 2) the middle key gets in 2 and out 0 when linear, but 1 for
    // both when smooth.
    if (_mode == Mode::Linear) {
      in = std::isnan(before) ? (std::isnan(after) ? 0.0f : after) : before;
      out = std::isnan(after) ? in : after;
    } else {
      in = out = (i == 0 || i + 1 == n) ? 0.0f : Slope(_keys[i - 1], _keys[i + 1]);
    }
    // Authored tangents win, and each side is filled separately.
    if (std::isnan(k.inTangent)) k.inTangent = in;
    if (std::isnan(k.outTangent)) k.outTangent = out;
  }
}

float AnimationCurve::Evaluate(float t) const {
  if (_keys.empty()) return 0;
  // These two checks also handle a single key, and leave a t with a key on both sides for the
  // search below.
  if (t <= _keys.front().time) return _keys.front().value;
  if (t >= _keys.back().time) return _keys.back().value;
  // The segment whose end is the first key after t.
  auto it = std::upper_bound(_keys.begin(), _keys.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& a = *(it - 1);
  const Keyframe& b = *it;
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  const float s = (t - a.time) / dt, s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  // Tangents are per second, so dt scales them to the segment. From (0, 0) to (2, 4) with slopes
  // 2, t = 1 gives 0.5 + 2 - 0.5 = 2.
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

void FieldTraits<AnimationCurve>::Load(AnimationCurve& v, const Json& j, LoadContext& c) {
  if (!j.is_object()) c.Fail("expected an object with \"keys\" and an optional \"mode\"");
  AnimationCurve::Mode mode = AnimationCurve::Mode::Smooth;
  std::vector<Keyframe> keys;
  for (auto it = j.begin(); it != j.end(); ++it) {
    c.Push("." + it.key());
    if (it.key() == "mode") {
      const std::string name = it.value().is_string() ? it.value().get<std::string>() : "";
      if (name == "linear")
        mode = AnimationCurve::Mode::Linear;
      else if (name != "smooth")
        c.Fail("expected \"smooth\" or \"linear\"");
    } else if (it.key() == "keys") {
      FieldTraits<std::vector<Keyframe>>::Load(keys, it.value(), c);
    } else {
      c.Fail("unknown field '" + it.key() + "'");
    }
    c.Pop();
  }
  // Set after the loop, because "mode" and "keys" may come in either order.
  v.SetKeys(std::move(keys), mode);
}

}  // namespace eng
