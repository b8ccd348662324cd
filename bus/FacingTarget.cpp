/*
 * Each late update aims the object at its target's current position, keeping its rotation when the
 * target is missing.
 */
#include "bus/FacingTarget.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void FacingTarget::LateUpdate() {
  eng::GameObject* target = _tag.get();
  if (!target) return;
  const eng::Vec3 to = target->transform()->position();
  if (glm::length(to - transform()->position()) <= 1e-5f) return;  // no direction to face
  transform()->LookAt(to);
}

ENG_REGISTER_COMPONENT(FacingTarget);
