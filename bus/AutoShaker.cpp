/*
 * Each enabling snaps to the start angle and replaces the old tween, so a swing never resumes from
 * half-way.
 */
#include "bus/AutoShaker.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void AutoShaker::OnEnable() {
  eng::Transform* t = transform();
  t->SetLocalRotation(eng::Euler(0, 0, _range.y));
  _tlShaker.Kill();
  _tlShaker = eng::Tween::LocalRotate(t, eng::Vec3(0, 0, _range.x), _dur)
                  ->SetEase(eng::Ease::Linear)
                  ->SetLoops(-1, eng::LoopType::Yoyo);
}

ENG_REGISTER_COMPONENT(AutoShaker);
