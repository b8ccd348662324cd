/*
 * Ties the bus's parts together and passes its events on to passengers, stations, money and
 * effects. People who reach the door come in through the door's callback, while seat requests go
 * to `_conductor`. A crash works in two stages: `OnCrashed` reacts at once and raises
 * `_needExplode`, and the next `FixedUpdate` throws the loose parts. `Recover` undoes the crash
 * state so that the same object can drive again. The part references may be empty, and the methods
 * then skip that part or fall back to a default.
 */
#include "bus/Bus.h"

#include "bus/BusDoor.h"
#include "bus/BusExpendablePart.h"
#include "bus/BusStation.h"
#include "bus/ExpressCar.h"
#include "bus/ExpressGlobal.h"
#include "bus/HitShaker.h"
#include "bus/MoneyStackInBus.h"
#include "bus/PassengerCfg.h"
#include "bus/PassengerMover.h"
#include "bus/RectSlotArea.h"
#include "core/FxPlayer.h"
#include "core/MsgType.h"
#include "core/SoundCache.h"
#include "core/VibrateUtil.h"
#include "platform/anim/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
constexpr float LOOSE_PART_MASS = 10;
}

void Bus::Awake() {
  inst = this;
  if (BusDoor* door = _door.get()) {
    // Removing the handler before adding it keeps a single subscription even if `Awake` runs
    // twice; otherwise each passenger would be reported twice.
    const auto handler = calleeGameObject2Void::Of(this, &Bus::OnPassengerEnter);
    door->OnPassengerEnter -= handler;
    door->OnPassengerEnter += handler;
  }
}

void Bus::OnDestroy() {
  if (BusDoor* door = _door.get()) door->OnPassengerEnter -= calleeGameObject2Void::Of(this, &Bus::OnPassengerEnter);
  // Cleared only if it still points here, so destroying an old bus does not unregister a newer
  // one.
  if (inst.get() == this) inst.Reset();
}

// The call is static and moves passengers for the whole game, so a second active bus would run it
// twice a frame.
void Bus::Update() { PassengerMover::GlobalUpdate(); }

eng::Vec3 Bus::posDoor() const { return _tlGetIn ? _tlGetIn->transform()->position() : transform()->position(); }

eng::Vec3 Bus::FetchSitPos(int idx) const {
  return _conductor ? _conductor->FetchSitPos(idx) : transform()->position();
}

int Bus::ApplySit() { return _conductor ? _conductor->ApplySitIdx() : 0; }

void Bus::TakeSit(int idx) {
  if (_conductor) _conductor->TakeSit(idx);
}

void Bus::OneAboard() {
  if (BusExpendablePart* e = _busExpender.get()) e->AppendRatio(true);
}

void Bus::OneUnaboard() {
  if (BusExpendablePart* e = _busExpender.get()) e->AppendRatio(false);
}

void Bus::OpenTheDoor(bool open) {
  // Only a real change makes a sound, but the animator is told every time.
  if (open != _doorOpen) SoundCache::Play(SoundCache::door, 0.2f);
  _doorOpen = open;
  if (eng::Animator* anm = _anmDoor.get()) anm->SetBool("isOpen", open);
}

BusStation* Bus::curStation() const { return _curStation.get(); }

void Bus::OnPassengerEnter(eng::GameObject* obj) {
  if (PassengerMover* p = obj ? obj->GetComponent<PassengerMover>() : nullptr) p->OnGetDoor();
}

// The station is stored before `CatchBus` runs, so `curStation` already answers with it during
// that call. Entering the same station again does nothing.
void Bus::EnterStation(BusStation* station) {
  if (!station || _curStation.get() == station) return;
  _curStation = station;
  OpenTheDoor(true);
  station->CatchBus();
}

void Bus::ExitStation(BusStation* station) {
  // An exit from a station that is not the current one is ignored: if the bus is already at B, a
  // late exit from A must not shut the door.
  if (!station || _curStation.get() != station) return;
  OpenTheDoor(false);
  SoundCache::Play(SoundCache::horn, 0.5f);  // a toot as it pulls away
  // Called before the reference is cleared, so `curStation` still names the station being left.
  station->BusGone();
  _curStation.Reset();
}

void Bus::UnloadAll() {
  if (ExpressCar* car = gameObject()->GetComponent<ExpressCar>()) car->Brake();
  OpenTheDoor(true);
  // `Unaboard` runs in any case; its result decides the failure, and the second test guards
  // against a message without listeners.
  if (PassengerMover::Unaboard() && MsgType::GAME_FAIL) MsgType::GAME_FAIL();
}

void Bus::OnCrashed() {
  if (_collider) _collider->SetActive(false);
  // Only a request: the forces are applied in the physics step. A `Recover` before that step
  // cancels it.
  _needExplode = true;
  PassengerMover::OnExplode();
  MoneyStackInBus::OnBusCrash();
  VibrateUtil::PlayFail();
  SoundCache::Play(SoundCache::crash, 0.3f);
  // The contact point lies inside the bus's body: the burst goes out towards the car and up.
  FxPlayer::Play(FxKind::Crash,
                 ExpressGlobal::lastCrashPos - ExpressGlobal::lastCrashDirection * 1.2f + eng::Vec3(0, 1.6f, 0));
  if (HitShaker* shaker = gameObject()->GetComponentInChildren<HitShaker>()) shaker->PlayShake();
}

void Bus::Recover() {
  if (_collider) _collider->SetActive(true);
  _needExplode = false;
  _curStation.Reset();
  // Set directly instead of through `OpenTheDoor`, so the refit makes no door sound.
  _doorOpen = false;
  if (eng::Animator* anm = _anmDoor.get()) anm->SetBool("isOpen", false);
  if (RectSlotArea* seats = _conductor.get()) seats->FreeAll();
  if (BusExpendablePart* e = _busExpender.get()) e->Unswell();
  if (HitShaker* shaker = gameObject()->GetComponentInChildren<HitShaker>()) shaker->Stop();
  MoneyStackInBus::OnBusRefit(gameObject());
}

void Bus::OnHitEnemy() {
  // The shaker may sit on the body below the root, which the road turns every frame.
  if (HitShaker* shaker = gameObject()->GetComponentInChildren<HitShaker>()) shaker->PlayShake();
  SoundCache::Play(SoundCache::horn, 0.5f);
  PassengerMover::ShakeOutOnce();
}

void Bus::FixedUpdate() {
  if (!_needExplode) return;
  _needExplode = false;
  FlingParts();
}

// A part without a collider is still flung: it only gets a body.
void Bus::FlingParts() {
  const PassengerCfg* cfg = PassengerCfg::inst.get();
  // Without a configured instance, the default values of `PassengerCfg` apply. x is the strength
  // of the blast and z its radius.
  const eng::Vec3 force = cfg ? cfg->infoForce : PassengerCfg().infoForce;
  for (auto& ref : _arrParts) {
    eng::GameObject* part = ref.get();
    if (!part) continue;
    if (eng::Collider* c = part->GetComponent<eng::Collider>()) c->SetEnabled(true);
    eng::Rigidbody* rb = part->GetComponent<eng::Rigidbody>();
    if (!rb) {
      rb = part->AddComponent<eng::Rigidbody>();
      // Only a body created here gets this mass; a part that already has one keeps its own.
      rb->SetMass(LOOSE_PART_MASS);
    }
    rb->AddExplosionForce(force.x, ExpressGlobal::lastCrashPos, force.z);
  }
}

ENG_REGISTER_COMPONENT(Bus);
