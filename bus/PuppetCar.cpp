#include "bus/PuppetCar.h"

#include "bus/ExpressGlobal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void PuppetCar::OnCrashed() {
  _needCrash = true;
  _localPos = transform()->localPosition();
  _localRot = transform()->localRotation();
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetTrigger(false);
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>()) rb->SetKinematic(false);
}

void PuppetCar::FixedUpdate() {
  if (!_needCrash) return;
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>())
    rb->AddForce(ExpressGlobal::lastCrashDirection * _forceCrash, eng::ForceMode::Impulse);
  _needCrash = false;
}

void PuppetCar::Recover() {
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>()) rb->SetKinematic(true);
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetTrigger(true);
  transform()->SetLocalPosition(_localPos);
  transform()->SetLocalRotation(_localRot);
}

ENG_REGISTER_COMPONENT(PuppetCar);
