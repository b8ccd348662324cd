/*
 * Turns a direction into a yaw in degrees, sets it in world space, then adds _offsetTurn to the
 * resulting local angles.
 */
#include "bus/TurnWheel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void TurnWheel::Turning(const eng::Vec3& direction) {
  if (glm::length(direction) < 0.05f) return;
  const float yaw = std::atan2(direction.x, direction.z) * 57.29578f;
  // The offset widens the turn on either side: with 10, yaw 30 becomes 40 and -30 becomes -40.
  const float angle = yaw > 0 ? yaw + _offsetAngle : yaw - _offsetAngle;
  transform()->SetRotation(eng::Euler(0, angle, 0));
  transform()->SetLocalEulerAngles(_offsetTurn + transform()->localEulerAngles());
}

ENG_REGISTER_COMPONENT(TurnWheel);
