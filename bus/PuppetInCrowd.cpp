/*
 * Gives a walking person a visible body and handles its being hit. Start settles the look, finds
 * its ragdoll and animator and keeps the ragdoll's body off, while Update feeds the walking speed
 * to the animation. A hit stops the walker, makes the body limp and schedules its removal; the
 * blast follows in FixedUpdate.
 */
#include "bus/PuppetInCrowd.h"

#include "bus/PassengerCfg.h"
#include "bus/PuppetSetup.h"
#include "bus/VehicleBase.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Ragdoll.h"

namespace {
constexpr float GONE_DELAY = 5;
constexpr float CRASH_UPWARDS = 1.5f;
constexpr float LOOK_DROP_HEIGHT = 0.25f;
}  // namespace

void PuppetInCrowd::Start() {
  _vehicle = gameObject()->GetComponent<VehicleBase>();
  ChooseLook();
  eng::GameObject* look = _objPuppetChar.get();
  if (!look) return;
  look->transform()->SetLocalScale(eng::Vec3(PuppetSetup::LOOK_SCALE));
  _ragdoll = look->GetComponentInChildren<eng::Ragdoll>(true);
  _animator = look->GetComponentInChildren<eng::Animator>(true);
  PuppetSetup::GiveController(_animator.get(), true);
  PuppetSetup::ReleaseHands(_ragdoll.get());
  if (eng::Ragdoll* r = _ragdoll.get()) r->SetBodyActive(false);
}

void PuppetInCrowd::ChooseLook() {
  // A look assigned beforehand wins over both the pool and a random character.
  if (_objPuppetChar) return;
  if (_poolRdm.empty()) {
    _objPuppetChar = PuppetSetup::CreateRandomLook(transform());
    return;
  }
  // All candidates are hidden first, so one that was left visible does not show beside the chosen
  // one.
  for (auto& g : _poolRdm)
    if (g) g->SetActive(false);
  // An empty entry can be drawn too; the person then has no look and Start ends early.
  eng::GameObject* chosen =
      _poolRdm[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(_poolRdm.size())))].get();
  if (chosen) chosen->SetActive(true);
  _objPuppetChar = chosen;
}

void PuppetInCrowd::Update() {
  if (eng::Animator* anm = _animator.get()) anm->SetFloat("speed", _vehicle ? _vehicle->curVelocity() : 0.f);
}

void PuppetInCrowd::OnHit(const eng::Vec3&) {
  Crash();
  // The delay keeps the object alive for the physics step that flings it and for the fall after
  // that.
  eng::Destroy(gameObject(), GONE_DELAY);
}

// The collider goes off so the bus cannot hit the same person twice.
void PuppetInCrowd::Crash() {
  _needCrash = true;
  if (VehicleBase* v = _vehicle.get()) v->Stop();
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(false);
  if (eng::GameObject* look = _objPuppetChar.get()) {
    eng::Vec3 p = look->transform()->localPosition();
    p.y = LOOK_DROP_HEIGHT;
    look->transform()->SetLocalPosition(p);
  }
  PuppetSetup::GoLimp(_ragdoll.get());
  if (eng::Animator* anm = _animator.get()) anm->SetEnabled(false);
}

void PuppetInCrowd::FixedUpdate() {
  if (!_needCrash) return;
  const PassengerCfg* cfg = PassengerCfg::inst.get();
  const eng::Vec3 info = cfg ? cfg->infoForce : PassengerCfg().infoForce;
  // The flag stays up while the ragdoll has too few bodies, so the blast is tried again on the
  // next step.
  if (PuppetSetup::Explode(_ragdoll.get(), info.y, info.z, CRASH_UPWARDS, false)) _needCrash = false;
}

ENG_REGISTER_COMPONENT(PuppetInCrowd);
