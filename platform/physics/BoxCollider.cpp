/*
 * Packs the box's center and size into a ColliderShape and registers the component.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/core/Reflect.h"

namespace eng {

ColliderShape BoxCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::kBox;
  s.center = _center;
  s.size = _size;
  return s;
}

ENG_REGISTER_COMPONENT(BoxCollider);

}  // namespace eng
