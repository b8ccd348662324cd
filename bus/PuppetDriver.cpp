/*
 * Keeps the driver's hands on the wheel and turns the figure into a falling body in a crash.
 * OnCrashed frees the hands, kills the ragdoll and raises a flag; the next FixedUpdate throws the
 * bodies backwards once. Recover binds the hands again and makes the ragdoll alive and kinematic.
 */
#include "bus/PuppetDriver.h"

#include "bus/ExpressGlobal.h"
#include "bus/PuppetSetup.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

void PuppetDriver::Start() {
  _ragdoll = gameObject()->GetComponentInChildren<eng::Ragdoll>(true);
  BindHands(true);
}

// While recording, the hands stay off the wheel.
void PuppetDriver::BindHands(bool bind) {
  eng::Ragdoll* r = _ragdoll.get();
  if (!r) return;
  // Both targets are needed: with fewer than two entries neither hand is bound.
  if (!bind || ExpressGlobal::isRecord || _arrBindHand2.size() < 2) {
    PuppetSetup::ReleaseHands(r);
    return;
  }
  r->SetHandTarget(eng::Ragdoll::kLeftHand, _arrBindHand2[0].get());
  r->SetHandTarget(eng::Ragdoll::kRightHand, _arrBindHand2[1].get());
  r->SetHandWeight(eng::Ragdoll::kLeftHand, 1);
  r->SetHandWeight(eng::Ragdoll::kRightHand, 1);
}

void PuppetDriver::OnCrashed() {
  _needCrash = true;
  BindHands(false);
  if (eng::Ragdoll* r = _ragdoll.get()) {
    r->SetMode(eng::Ragdoll::Mode::Active);
    r->Kill();
  }
}

void PuppetDriver::FixedUpdate() {
  if (!_needCrash) return;
  std::vector<eng::Rigidbody*> bodies;
  gameObject()->GetComponentsInChildren(bodies, true);
  const eng::Vec3 back = -transform()->forward() * _forceCrash;
  for (eng::Rigidbody* rb : bodies) {
    // The speed from before the crash is wiped first, so the throw comes from the impulse alone.
    rb->SetVelocity(eng::Vec3(0));
    rb->AddForce(back, eng::ForceMode::Impulse);
  }
  _needCrash = false;
}

void PuppetDriver::Recover() {
  BindHands(true);
  if (eng::Ragdoll* r = _ragdoll.get()) {
    r->SetState(eng::Ragdoll::State::Alive);
    r->SetMode(eng::Ragdoll::Mode::Kinematic);
  }
}

ENG_REGISTER_COMPONENT(PuppetDriver);
