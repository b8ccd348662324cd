/*
 * Start builds one endless linear tween, and Update pauses or resumes it to follow the shared
 * `VehicleBase::freeze` flag.
 */
#include "bus/AutoRotater.h"

#include "bus/VehicleBase.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void AutoRotater::Start() {
  _tween.Kill();
  transform()->SetLocalEulerAngles(from);
  // This mode lets 0 to 360 be a full turn.
  _tween = eng::Tween::LocalRotate(transform(), to, duration, eng::RotateMode::FastBeyond360)
               .SetEase(eng::Ease::Linear)
               .SetLoops(-1, loopType);
}

void AutoRotater::Update() {
  if (VehicleBase::freeze)
    _tween.Pause();
  else if (!_tween.IsPlaying())
    _tween.Play();
}

ENG_REGISTER_COMPONENT(AutoRotater);
