/*
 * Destroys the car at the lane's end only if `_destoryOnEnd` is set, and crashes it only for a
 * positive `_forceCrashed`.
 */
#include "bus/OneWayCar.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void OneWayCar::OnMoveEnd() {
  if (_destoryOnEnd) eng::Destroy(gameObject());
}

void OneWayCar::OnHit(const eng::Vec3& direction) {
  if (_forceCrashed > 0) OnCrashed();
}

ENG_REGISTER_COMPONENT(OneWayCar);
