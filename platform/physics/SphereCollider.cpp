/*
 * Copies the sphere's centre and radius, unscaled, into the shape description colliders hand out.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/core/Reflect.h"

namespace eng {

ColliderShape SphereCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::kSphere;
  s.center = _center;
  s.radius = _radius;
  return s;
}

ENG_REGISTER_COMPONENT(SphereCollider);

}  // namespace eng
