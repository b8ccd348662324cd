#pragma once
// Vector shortcuts on the ground plane (y up).
#include "platform/core/Math.h"

struct ZellVector3Ext {
  // The vector flattened to the ground: (x, 0, z).
  static eng::Vec3 Flat(const eng::Vec3& v) { return {v.x, 0, v.z}; }
  static eng::Vec3 OnlyX(const eng::Vec3& v) { return {v.x, 0, 0}; }
  // A 2-vector laid on the ground: (x, 0, y).
  static eng::Vec3 XY2XZ(const eng::Vec2& a) { return {a.x, 0, a.y}; }
  // 1 where a component is exactly 0, else 0.
  static eng::Vec3 Mask01(const eng::Vec3& a) {
    return {a.x == 0 ? 1.f : 0.f, a.y == 0 ? 1.f : 0.f, a.z == 0 ? 1.f : 0.f};
  }
  static eng::Vec2 Mask01(const eng::Vec2& a) { return {a.x == 0 ? 1.f : 0.f, a.y == 0 ? 1.f : 0.f}; }
};
