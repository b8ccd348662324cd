/*
 * Animates a crowd member at its vehicle's speed and plays its death when hit. Start finds the
 * vehicle and animator that Update and OnHit use, and both can be absent.
 */
#include "bus/NormalInCrowd.h"

#include "bus/PuppetSetup.h"
#include "bus/VehicleBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

namespace {
constexpr float GONE_DELAY = 5;
}

void NormalInCrowd::Start() {
  _vehicle = gameObject()->GetComponent<VehicleBase>();
  eng::GameObject* look = _objOutlook.get();
  // One random factor for all three axes, so the figure keeps its proportions.
  if (look) look->transform()->SetLocalScale(eng::Vec3(eng::Random::Range(_sizeRange.x, _sizeRange.y)));
  _animator = (look ? look : gameObject())->GetComponentInChildren<eng::Animator>(true);
  PuppetSetup::GiveController(_animator.get(), true);
}

void NormalInCrowd::Update() {
  if (eng::Animator* anm = _animator.get()) anm->SetFloat("speed", _vehicle ? _vehicle->curVelocity() : 0.f);
}

void NormalInCrowd::OnHit(const eng::Vec3&) {
  VehicleBase* vehicle = _vehicle.get();
  if (vehicle) vehicle->Stop();
  if (eng::Animator* anm = _animator.get()) anm->SetBool("dead", true);
  // Without the stay flag the vehicle's own crash handling takes over; with it, the body turns
  // solid and is destroyed after GONE_DELAY.
  if (!_stayWhileCrashed) {
    if (vehicle) vehicle->OnCrashed();
    return;
  }
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetTrigger(false);
  eng::Destroy(gameObject(), GONE_DELAY);
}

ENG_REGISTER_COMPONENT(NormalInCrowd);
