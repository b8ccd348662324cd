/*
 * A sphere collider set by a centre and radius; its setters store the new value before calling
 * ShapeChanged.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  const Vec3& center() const { return _center; }
  float radius() const { return _radius; }
  void SetCenter(const Vec3& c) {
    _center = c;
    ShapeChanged();
  }
  void SetRadius(float r) {
    _radius = r;
    ShapeChanged();
  }
  ColliderShape shape() const override;

  template <class F>
  static void Reflect(F& f) {
    // Adds the base collider's fields ahead of the sphere's own, so both are reflected.
    Collider::Reflect(f);
    f.Add("center", &SphereCollider::_center).Add("radius", &SphereCollider::_radius);
  }

 private:
  Vec3 _center{0};
  float _radius = 0.5f;
};

}  // namespace eng
