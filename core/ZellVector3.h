#pragma once
// Orderings and projections of points.
#include <cmath>

#include "platform/core/Math.h"

struct ZellVector3 {
  // Orders by y, then z, then x: negative, 0 or positive. NaN sorts below every number.
  static int CompareToYZX(const eng::Vec3& a, const eng::Vec3& b) {
    if (int c = Compare(a.y, b.y)) return c;
    if (int c = Compare(a.z, b.z)) return c;
    return Compare(a.x, b.x);
  }
  // Where v projects onto the line from a (0) to b (1), not clamped; 0 when a equals b.
  static float InverseLerp(const eng::Vec3& a, const eng::Vec3& b, const eng::Vec3& v) {
    const eng::Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 == 0) return 0;
    return glm::dot(v - a, ab) / len2;
  }

 private:
  static int Compare(float x, float y) {
    if (x < y) return -1;
    if (x > y) return 1;
    if (x == y) return 0;
    return std::isnan(x) ? (std::isnan(y) ? 0 : -1) : 1;
  }
};
