/*
 * Passes a controller's moves to the physics server and describes the controller as a capsule
 * fixed along its local Y axis, whatever its settings.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsServer.h"

namespace eng {

int CharacterController::Move(const Vec3& delta) { return PhysicsServer::Get().MoveCharacter(*this, delta); }

ColliderShape CharacterController::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::kCapsule;
  s.center = _center;
  s.radius = _radius;
  s.height = _height;
  s.direction = 1;
  return s;
}

ENG_REGISTER_COMPONENT(CharacterController);

}  // namespace eng
