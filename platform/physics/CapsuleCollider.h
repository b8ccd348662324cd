/*
 * Holds a capsule's centre, radius, length and axis, which make up its collider shape. The setters
 * store what they are given, unclamped, then call ShapeChanged(), which refreshes the physics side
 * only while the collider has a proxy.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace eng {

// `height` is the whole length, caps included; `direction` is the axis (0 X, 1 Y, 2 Z).
class CapsuleCollider : public Collider {
 public:
  const Vec3& center() const { return _center; }
  float radius() const { return _radius; }
  float height() const { return _height; }
  int direction() const { return _direction; }
  void SetCenter(const Vec3& c) {
    _center = c;
    ShapeChanged();
  }
  void SetRadius(float r) {
    _radius = r;
    ShapeChanged();
  }
  void SetHeight(float h) {
    _height = h;
    ShapeChanged();
  }
  // Stored unchecked; LocalBox() in Collider.cpp clamps a shape's direction to 0..2 before it
  // indexes with it.
  void SetDirection(int axis) {
    _direction = axis;
    ShapeChanged();
  }
  ColliderShape shape() const override;

  template <class F>
  static void Reflect(F& f) {
    Collider::Reflect(f);
    f.Add("center", &CapsuleCollider::_center).Add("radius", &CapsuleCollider::_radius);
    f.Add("height", &CapsuleCollider::_height).Add("direction", &CapsuleCollider::_direction);
  }

 private:
  Vec3 _center{0};
  float _radius = 0.5f;
  // With the default radius, 2 - 2 * 0.5 leaves a straight part 1 long between the caps.
  float _height = 2;
  int _direction = 1;
};

}  // namespace eng
