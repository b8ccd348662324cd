#include "park/AutoBobber.h"

#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"

void AutoBobber::Awake() { _posRest = transform()->localPosition(); }

// Bobs in local space, so the parent can be moved to a new target while it bobs.
void AutoBobber::OnEnable() {
  _tlBob.Kill();
  transform()->SetLocalPosition(_posRest);
  _tlBob = eng::Tween::LocalMove(transform(), _posRest + eng::Vec3(0, _height, 0), _duration)
               ->SetEase(eng::Ease::InOutQuad)
               ->SetLoops(-1, eng::LoopType::Yoyo);
}

void AutoBobber::OnDisable() { _tlBob.Kill(); }

ENG_REGISTER_COMPONENT(AutoBobber);
