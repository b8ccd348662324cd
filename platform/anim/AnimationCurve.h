#pragma once
// A curve of keys (time, value) evaluated between them with cubic Hermite segments. Keys carry an
// in and an out tangent (slope per second); a curve authored without tangents gets them from its
// mode: "linear" draws straight lines between keys, "smooth" (the default) sets each inner tangent
// to the slope between its neighbours and flattens the ends. Outside its keys a curve holds the
// first or the last value; an empty curve is 0 everywhere.
//
//   "_curveAlign": {"mode": "smooth", "keys": [{"time": 0, "value": 0.02}, {"time": 1, "value": 0.2}]}
//   "_curveAlign": {"keys": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 2}, ...]}
#include <cmath>
#include <vector>

#include "platform/core/Reflect.h"

namespace eng {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = NAN;  // NAN: from the curve's mode
  float outTangent = NAN;

  template <class F>
  static void Reflect(F& f) {
    f.Add("time", &Keyframe::time)
        .Add("value", &Keyframe::value)
        .Add("inTangent", &Keyframe::inTangent)
        .Add("outTangent", &Keyframe::outTangent);
  }
};

class AnimationCurve {
 public:
  enum class Mode { Smooth, Linear };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys, Mode mode = Mode::Smooth);
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float value);

  float Evaluate(float t) const;

  const std::vector<Keyframe>& keys() const { return _keys; }
  Mode mode() const { return _mode; }
  void SetKeys(std::vector<Keyframe> keys, Mode mode = Mode::Smooth);

 private:
  // Sorts the keys by time and fills the tangents the author left open.
  void Prepare();

  std::vector<Keyframe> _keys;
  Mode _mode = Mode::Smooth;
};

// Authored as {"mode": "smooth" | "linear", "keys": [Keyframe...]}.
template <>
struct FieldTraits<AnimationCurve> : PlainCopy<AnimationCurve> {
  static void Load(AnimationCurve& v, const Json& j, LoadContext& c);
};

}  // namespace eng
