/*
 * Breaks a body part loose in a crash and puts it back afterwards. Awake records the pose and
 * collider kind as built, OnCrashed makes the part solid and dynamic, and the next FixedUpdate
 * gives it a single impulse. Recover returns it to the recorded state.
 */
#include "bus/PuppetCar.h"

#include "bus/ExpressGlobal.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void PuppetCar::Awake() {
  _localPos = transform()->localPosition();
  _localRot = transform()->localRotation();
  if (const eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) _trigger = c->isTrigger();
}

void PuppetCar::OnCrashed() {
  _needCrash = true;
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
  // Drops an impulse that is still waiting, in case recovery comes before the physics step.
  _needCrash = false;
  if (eng::Rigidbody* rb = gameObject()->GetComponent<eng::Rigidbody>()) {
    // Both speeds are zeroed so that the part does not carry motion from this crash into the next.
    rb->SetVelocity(eng::Vec3(0));
    rb->SetAngularVelocity(eng::Vec3(0));
    rb->SetKinematic(true);
  }
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) {
    c->SetTrigger(_trigger);
    c->SetEnabled(false);
  }
  transform()->SetLocalPosition(_localPos);
  transform()->SetLocalRotation(_localRot);
}

ENG_REGISTER_COMPONENT(PuppetCar);
