/*
 * Packs the capsule's center, radius, height and direction into a ColliderShape of kind kCapsule
 * and registers the component.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/core/Reflect.h"

namespace eng {

ColliderShape CapsuleCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::kCapsule;
  s.center = _center;
  s.radius = _radius;
  s.height = _height;
  s.direction = _direction;
  return s;
}

ENG_REGISTER_COMPONENT(CapsuleCollider);

}  // namespace eng
