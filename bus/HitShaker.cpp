/*
 * Each knock restarts from full tilt, killing the running tween first so that two tweens never
 * turn the same transform.
 */
#include "bus/HitShaker.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void HitShaker::PlayShake() {
  _twShake.Kill();
  transform()->SetLocalEulerAngles({0, 0, 20});
  _twShake = eng::Tween::LocalRotate(transform(), {0, 0, 0}, _duration).SetEase(_curveShake);
}

void HitShaker::Stop() {
  _twShake.Kill();
  transform()->SetLocalEulerAngles({0, 0, 0});
}

ENG_REGISTER_COMPONENT(HitShaker);
