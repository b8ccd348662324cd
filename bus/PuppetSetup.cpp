/*
 * Stateless helpers that dress a character and switch its ragdoll from posed to limp. Null
 * animators and ragdolls are accepted, so callers can pass on whatever their search found. GoLimp
 * activates the body, and Explode then pushes it away from the last crash position.
 */
#include "bus/PuppetSetup.h"

#include "bus/ExpressGlobal.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

eng::GameObject* PuppetSetup::CreateRandomLook(eng::Transform* parent) {
  const ExpressGlobal* global = ExpressGlobal::inst.get();
  const eng::PrefabRef* ref = global ? global->prefabRandomed() : nullptr;
  const eng::GameObject* prefab = ref ? ref->Get() : nullptr;
  if (!prefab) return nullptr;
  eng::GameObject* look = eng::Instantiate(prefab, parent);
  // Place, turn and scale are set relative to the parent, whatever the prefab's own root holds.
  look->transform()->SetLocalPosition(eng::Vec3(0));
  look->transform()->SetLocalRotation(eng::Quat(1, 0, 0, 0));
  look->transform()->SetLocalScale(eng::Vec3(LOOK_SCALE));
  return look;
}

void PuppetSetup::GiveController(eng::Animator* animator, bool startDriving) {
  // An animator that already has a controller keeps it, and is not sent to "Driving" either.
  if (!animator || animator->HasController()) return;
  const ExpressGlobal* global = ExpressGlobal::inst.get();
  if (!global || global->anmCtrlPassenger.empty()) return;
  animator->SetController(global->anmCtrlPassenger);
  // The random offset keeps characters made together from moving in step. HasController is asked
  // again so that Play runs only if the controller took.
  if (startDriving && animator->HasController()) animator->Play("Driving", 0, eng::Random::value());
}

void PuppetSetup::ReleaseHands(eng::Ragdoll* ragdoll) {
  if (!ragdoll) return;
  for (auto h : {eng::Ragdoll::kLeftHand, eng::Ragdoll::kRightHand}) {
    ragdoll->ClearHandTarget(h);
    ragdoll->SetHandWeight(h, 0);
  }
}

void PuppetSetup::GoLimp(eng::Ragdoll* ragdoll) {
  if (!ragdoll) return;
  ragdoll->Kill();
  ragdoll->SetBodyActive(true);
  ragdoll->SetMode(eng::Ragdoll::Mode::Active);
  ragdoll->SetDeadMuscleWeight(DEAD_MUSCLE_WEIGHT);
}

bool PuppetSetup::Explode(eng::Ragdoll* ragdoll, float force, float radius, float upwards, bool stopFirst) {
  if (!ragdoll) return false;
  const auto& bodies = ragdoll->rigidbodies();
  if (bodies.size() < MIN_BODIES) return false;
  for (eng::Rigidbody* rb : bodies) {
    // With stopFirst the blast alone decides the motion; without it, the blast adds to the speed
    // the body already has.
    if (stopFirst) rb->SetVelocity(eng::Vec3(0));
    rb->AddExplosionForce(force, ExpressGlobal::lastCrashPos, radius, upwards, eng::ForceMode::Impulse);
  }
  return true;
}
