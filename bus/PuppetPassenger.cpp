/*
 * Takes a passenger's body from animated to limp and back. MakeLook builds the body and records
 * its bone poses, which Recover later restores. A crash makes the body limp at once but leaves the
 * blast to FixedUpdate through a flag, whereas a shake-out cancels that flag and pushes the bodies
 * directly.
 */
#include "bus/PuppetPassenger.h"

#include "bus/PassengerCfg.h"
#include "bus/PassengerMover.h"
#include "bus/PuppetSetup.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float SHAKE_OUT_IMPULSE = 50;
constexpr float CRASH_UPWARDS = 0.5f;
constexpr float LOOK_DROP_HEIGHT = 0.25f;
}  // namespace

void PuppetPassenger::Start() {
  _passenger = gameObject()->GetComponent<PassengerMover>();
  MakeLook();
}

void PuppetPassenger::MakeLook() {
  if (eng::GameObject* old = _objPuppetChar.get()) eng::Destroy(old);
  _objPuppetChar = PuppetSetup::CreateRandomLook(transform());
  eng::GameObject* look = _objPuppetChar.get();
  _ragdoll = look ? look->GetComponentInChildren<eng::Ragdoll>(true) : nullptr;
  _animator = look ? look->GetComponentInChildren<eng::Animator>(true) : nullptr;
  PuppetSetup::GiveController(_animator.get(), false);
  // The recorded poses belong to the look being replaced, so they go before the new bones are
  // stored.
  _restPose.clear();
  if (eng::Ragdoll* r = _ragdoll.get()) {
    PuppetSetup::ReleaseHands(r);
    r->SetBodyActive(false);
    // A bone that comes back null is skipped, so _restPose may hold fewer entries than kBoneCount.
    for (int b = 0; b < eng::Ragdoll::kBoneCount; ++b)
      if (eng::Transform* t = r->bone(static_cast<eng::Ragdoll::Bone>(b)))
        _restPose.push_back({t, {t->localPosition(), t->localRotation()}});
  }
}

void PuppetPassenger::Update() {
  if (eng::Animator* anm = _animator.get()) anm->SetFloat("speed", _passenger ? _passenger->velocity() : 0.f);
}

void PuppetPassenger::GoLimp() {
  PuppetSetup::GoLimp(_ragdoll.get());
  if (eng::Animator* anm = _animator.get()) anm->SetEnabled(false);
}

void PuppetPassenger::OnCrashed() {
  _needCrash = true;
  GoLimp();
}

void PuppetPassenger::FixedUpdate() {
  if (!_needCrash) return;
  const PassengerCfg* cfg = PassengerCfg::inst.get();
  const eng::Vec3 info = cfg ? cfg->infoForce : PassengerCfg().infoForce;
  // Leaving here keeps the flag up, so the blast is retried on the next step. Testing before the
  // draw also means that a waiting passenger uses up no random numbers.
  if (!_ragdoll || _ragdoll->rigidbodies().size() < PuppetSetup::MIN_BODIES) return;
  // The x and y of info bound the force, and z is the blast radius.
  const float force = eng::Random::Range(info.x, info.y);
  PuppetSetup::Explode(_ragdoll.get(), force, info.z, CRASH_UPWARDS, true);
  _needCrash = false;
}

void PuppetPassenger::OnShakeOut(const eng::Vec3& outDirection) {
  // A crash blast still waiting would otherwise be added to this push.
  _needCrash = false;
  if (eng::GameObject* look = _objPuppetChar.get()) {
    eng::Vec3 p = look->transform()->localPosition();
    p.y = LOOK_DROP_HEIGHT;
    look->transform()->SetLocalPosition(p);
  }
  GoLimp();
  if (eng::Ragdoll* r = _ragdoll.get())
    for (eng::Rigidbody* rb : r->rigidbodies()) rb->AddForce(outDirection * SHAKE_OUT_IMPULSE, eng::ForceMode::Impulse);
}

void PuppetPassenger::RestoreBones() {
  for (auto& [bone, pose] : _restPose)
    if (eng::Transform* t = bone.get()) {
      t->SetLocalPosition(pose.first);
      t->SetLocalRotation(pose.second);
    }
}

void PuppetPassenger::Recover() {
  if (eng::Ragdoll* r = _ragdoll.get()) {
    r->SetState(eng::Ragdoll::State::Alive);
    r->SetMode(eng::Ragdoll::Mode::Kinematic);
    r->SetBodyActive(false);
    // The ragdoll is made kinematic and its body switched off first, so that the simulation does
    // not work against the poses written here.
    RestoreBones();
  }
  if (eng::Animator* anm = _animator.get()) anm->SetEnabled(true);
}

// Returns null when there is no look. Only _objPuppetChar is let go: _ragdoll and _animator still
// refer to the body handed over.
eng::GameObject* PuppetPassenger::GougOutPuppet() {
  eng::GameObject* look = _objPuppetChar.get();
  if (look) look->transform()->SetParent(nullptr);
  _objPuppetChar.Reset();
  return look;
}

ENG_REGISTER_COMPONENT(PuppetPassenger);
