/*
 * Maps the progress of a tween to eased progress with polynomial curves. Evaluate settles values
 * at or beyond the ends first, so every curve starts at exactly 0 and finishes at exactly 1.
 */
#include "platform/anim/Ease.h"

#include <cmath>

namespace eng {
namespace {

// Sets the overshoot: InBack dips to about -0.1 near t = 0.42, and OutBack mirrors it, reaching
// about 1.1 near t = 0.58.
constexpr float kBack = 1.70158f;

float InBack(float t) { return t * t * ((kBack + 1) * t - kBack); }
float OutBack(float t) {
  const float u = t - 1;
  return u * u * ((kBack + 1) * u + kBack) + 1;
}
float InOutBack(float t) {
  const float s = kBack * 1.525f;
  if (t < 0.5f) {
    const float u = 2 * t;
    return 0.5f * (u * u * ((s + 1) * u - s));
  }
  // The second half runs u from -1 to 0; at t = 0.5 both halves give 0.5, so they join without a
  // jump.
  const float u = 2 * t - 2;
  return 0.5f * (u * u * ((s + 1) * u + s) + 2);
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: {
      const float u = 1 - t;
      return 1 - u * u * u * u;
    }
    case Ease::InOutQuart: {
      if (t < 0.5f) return 8 * t * t * t * t;
      const float u = 1 - t;
      return 1 - 8 * u * u * u * u;
    }
    case Ease::InBack: return InBack(t);
    case Ease::OutBack: return OutBack(t);
    case Ease::InOutBack: return InOutBack(t);
  }
  return t;
}

}  // namespace eng
