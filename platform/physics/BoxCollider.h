/*
 * Holds a box's center and size, a unit cube at the origin until set. The setters store the value
 * before calling ShapeChanged, so a shape() call made from there sees the new one.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  const Vec3& center() const { return _center; }
  const Vec3& size() const { return _size; }
  void SetCenter(const Vec3& c) {
    _center = c;
    ShapeChanged();
  }
  void SetSize(const Vec3& s) {
    _size = s;
    ShapeChanged();
  }
  ColliderShape shape() const override;

  template <class F>
  static void Reflect(F& f) {
    Collider::Reflect(f);
    f.Add("center", &BoxCollider::_center).Add("size", &BoxCollider::_size);
  }

 private:
  Vec3 _center{0};
  Vec3 _size{1};
};

}  // namespace eng
