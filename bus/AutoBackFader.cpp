/*
 * Enabling starts two scale tweens together, the second delayed, after killing any pair left from
 * the previous activation.
 */
#include "bus/AutoBackFader.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void AutoBackFader::OnEnable() {
  eng::Transform* t = transform();
  if (!_hasTarget) {
    _targetValue = t->localScale();
    _hasTarget = true;
  }
  _tlPop.Kill();
  _tlFade.Kill();
  t->SetLocalScale(eng::Vec3(0));
  _tlPop = eng::Tween::Scale(t, _targetValue, POP_DURATION)->SetEase(eng::Ease::OutBack);
  // The delay counts from the start of the growth: with `_duration` 1, the full size holds for
  // 0.67 s.
  _tlFade = eng::Tween::Scale(t, eng::Vec3(0), POP_DURATION)->SetEase(eng::Ease::InBack)->SetDelay(_duration);
}

ENG_REGISTER_COMPONENT(AutoBackFader);
