/*
 * Turns distance into running speed by a clamped linear ramp: with the defaults, 5 units give 1 +
 * 0.5 * 5 = 3.5.
 */
#include "bus/PassengerCfg.h"

#include <algorithm>

#include "platform/core/Reflect.h"

float PassengerCfg::RunSpeed(float distance) const {
  // A full-speed distance of 0 or less gives full speed everywhere and avoids dividing by zero.
  const float t = rangeVelocity.x > 0 ? std::clamp(distance / rangeVelocity.x, 0.f, 1.f) : 1.f;
  return rangeVelocity.y + t * (rangeVelocity.z - rangeVelocity.y);
}

ENG_REGISTER_COMPONENT(PassengerCfg);
