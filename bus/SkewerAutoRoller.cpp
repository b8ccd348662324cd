/*
 * One endless tween writes a static rotation, and each roller that is switched on copies it to its
 * own transform in Update. Awake and Rolling(true) make sure the tween runs. Rolling(false) only
 * stops the copying, so a roller switched on again jumps to the current shared angle.
 */
#include "bus/SkewerAutoRoller.h"

#include "platform/core/Reflect.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Transform.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&SkewerAutoRoller::ResetStatics);
}  // namespace

void SkewerAutoRoller::ResetStatics() {
  _sharedTween = eng::Tween();
  _sharedEuler = eng::Vec3(0);
  _sharedRotation = eng::Quat(1, 0, 0, 0);
}

namespace {
constexpr float SPIN_SECONDS = 1.5f;
}

void SkewerAutoRoller::Awake() {
  _isRolling = true;
  EnsureSpin();
}

// The shared spin is never stopped; it is started again only when the tween system dropped it.
void SkewerAutoRoller::EnsureSpin() {
  if (_sharedTween.IsActive()) return;
  _sharedEuler = eng::Vec3(0);
  _sharedRotation = eng::Quat(1, 0, 0, 0);
  // The angles are tweened, not the quaternion, because 0 and 360 degrees are the same rotation
  // and would give no motion. Linear ease makes a steady 240 degrees per second, and the restart
  // at 360 shows no seam.
  _sharedTween = eng::Tween::To([] { return _sharedEuler; },
                                [](eng::Vec3 v) {
                                  _sharedEuler = v;
                                  _sharedRotation = eng::Euler(v);
                                },
                                eng::Vec3(0, 360, 0), SPIN_SECONDS)
                     .SetEase(eng::Ease::Linear)
                     .SetLoops(-1, eng::LoopType::Restart);
}

void SkewerAutoRoller::Rolling(bool on) {
  _isRolling = on;
  if (on) EnsureSpin();
}

void SkewerAutoRoller::Update() {
  if (_isRolling) transform()->SetRotation(_sharedRotation);
}

ENG_REGISTER_COMPONENT(SkewerAutoRoller);
