/*
 * Turns touches into a speed and hands it to the PathVoyager, which reports back through the two
 * callbacks set in Start. Update has three states: crashed, where only the countdown runs;
 * automatic, with a fixed speed; and manual, which waits for BusGameManager::isStart. LateUpdate
 * then passes the distance to the traffic and the progress hook, and updates the engine sound. A
 * crash stops the bus and freezes traffic until Recover releases the traffic and asks the manager
 * to rebirth the player 20 units back.
 */
#include "bus/ExpressCar.h"

#include <algorithm>
#include <cmath>

#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/EmojiPlayer.h"
#include "bus/ExpressGlobal.h"
#include "bus/IEnemy.h"
#include "bus/IVictim.h"
#include "bus/PlayerBuffer.h"
#include "bus/TurnWheel.h"
#include "bus/VehicleBase.h"
#include "core/CamFollower.h"
#include "core/FxPlayer.h"
#include "core/MsgType.h"
#include "core/ZellTags.h"
#include "platform/core/Input.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "services/AnalysticsUtil.h"

void ExpressCar::Awake() { inst = this; }

void ExpressCar::Start() {
  FxPlayer::Prepare();  // the crash, brake and toll effects are ready before they are needed
  _isTerminus = false;
  _curSpeed = 0;
  if (!_voyager) _voyager = gameObject()->GetComponent<PathVoyager>();
  if (PathVoyager* v = _voyager.get()) {
    v->OnPosUpdate = calleeVoid::Of(this, &ExpressCar::OnPosUpdate);
    v->OnTerminusEnd = calleeVoid::Of(this, &ExpressCar::OnTerminusEnd);
    v->speed = 0;
  }
  _arrVictims.clear();
  for (auto& obj : _arrObjVictim) {
    eng::Component* victim = nullptr;
    if (obj)
      for (auto& c : obj->components())
        if (dynamic_cast<IVictim*>(c.get())) victim = c.get();
    // An object without a victim still adds a null entry; the crash and refit loops skip it
    // through their dynamic_cast.
    _arrVictims.push_back(victim);
  }
}

void ExpressCar::EnterRoad(PathRoute* route) {
  if (PathVoyager* v = _voyager.get()) v->InitRoute(route);
}

void ExpressCar::Teleport(float distance) {
  if (PathVoyager* v = _voyager.get()) v->Teleport(distance);
}

void ExpressCar::AutoPilot(float speed) {
  _curSpeed = speed;
  _autoMode = true;
}

float ExpressCar::distance() const { return _voyager ? _voyager->distance() : 0.f; }

float ExpressCar::roadLength() const {
  PathRoute* r = _voyager ? _voyager->route() : nullptr;
  return r ? r->distance() : 0.f;
}

void ExpressCar::Update() {
  // The countdown must come before the crashed check below, or a crashed bus would never reach
  // Recover.
  if (_recoverLeft >= 0) {
    _recoverLeft -= eng::Time::deltaTime;
    if (_recoverLeft < 0) {
      Recover();
      return;
    }
  }
  PathVoyager* v = _voyager.get();
  if (!v || _isCrashed) return;
  // Automatic driving skips the start check, the touches and the top speed limit.
  if (_autoMode) {
    v->speed = _curSpeed;
    return;
  }
  if (!BusGameManager::isStart) return;
  const float delta = _acceleration * eng::Time::deltaTime;
  // With an acceleration of 10 and a frame of 0.02 s, speed changes by 0.2 per frame, so 0 to 20
  // takes 2 s. If the top speed drops while the finger is down, the speed is cut to it at once.
  if (eng::Input::touchCount() > 0)
    _curSpeed = std::min(_curSpeed + delta, topSpeed());
  else
    _curSpeed = std::max(_curSpeed - delta, 0.f);
  v->speed = _curSpeed;
}

void ExpressCar::LateUpdate() {
  VehicleBase::MoveChecking(distance());
  if (CamFollower* cam = CamFollower::inst.get()) cam->Following();
  // Not clamped: past the end of the road the bar reads beyond full.
  const float length = roadLength();
  if (onProgress && length > 0) onProgress(distance() / length);
  _engine.Follow(*this, eng::Input::touchCount() > 0);
}

// A bus rebuilt in this one's place has taken the engine over already.
void ExpressCar::OnDestroy() {
  if (inst.get() == this) _engine.Stop();
}

void ExpressCar::OnPosUpdate() {
  if (TurnWheel* wheel = _wheelTurning.get()) wheel->Turning(_voyager->facing());
}

void ExpressCar::OnTerminusEnd() {
  // The end is reported once per run; Start or Refit clears the flag for the next.
  if (_isTerminus) return;
  if (MsgType::BUS_TERMINUS_FINISH) MsgType::BUS_TERMINUS_FINISH();
  _isTerminus = true;
}

void ExpressCar::UpdateCrashPoint(eng::Collider& other, bool atBus) {
  const eng::Vec3 bus = transform()->position();
  ExpressGlobal::lastCrashPos = atBus ? bus : other.ClosestPointOnBounds(bus);
  const eng::Vec3 away = bus - other.transform()->position();
  const float len = glm::length(away);
  // A unit vector from the other object towards the bus: an offset of (3, 0, 4) has length 5 and
  // gives (0.6, 0, 0.8). Coinciding centres give zero instead of a division by zero.
  ExpressGlobal::lastCrashDirection = len <= 1e-5f ? eng::Vec3(0) : away / len;
}

void ExpressCar::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  // Further contacts during a crash are ignored, so they neither restart the countdown nor move
  // the stored crash point.
  if (_isCrashed) return;
  if (obj->CompareTag(ZellTags::EnemyCar)) {
    // Stored before OnCarCrash, because that tells the victims at once and crash effects push away
    // from this point. An invincible bus skips its own crash but still knocks the vehicle.
    UpdateCrashPoint(other, false);
    if (!isInvincible) OnCarCrash();
    if (auto* enemy = obj->GetComponent<IEnemy>()) enemy->OnHit(eng::Vec3(0));
  } else if (obj->CompareTag(ZellTags::Enemy)) {
    UpdateCrashPoint(other, true);
    _curSpeed = 0;
    if (Bus* bus = Bus::inst.get()) bus->OnHitEnemy();  // the shake and one passenger thrown out
    if (auto* enemy = obj->GetComponent<IEnemy>()) enemy->OnHit(eng::Vec3(0));
  }
}

int ExpressCar::PathStage(float distance, float length) {
  if (!(length > 0)) return 0;
  // Rounded twice, first to whole percent and then to tens: 34.6% becomes 35, then 3.5 goes to the
  // even 4, giving 40, where a single rounding would give 30.
  const double percent = std::nearbyint(100.0 * static_cast<double>(distance) / static_cast<double>(length));
  return 10 * static_cast<int>(std::nearbyint(percent / 10.0));
}

void ExpressCar::OnCarCrash() {
  _isCrashed = true;
  AnalysticsUtil::CollectBusCrash(BusGameManager::gameLv, PathStage(distance(), roadLength()));
  _curSpeed = 0;
  if (PathVoyager* v = _voyager.get()) {
    v->speed = 0;
    v->pause = true;
  }
  for (auto& ref : _arrVictims)
    if (auto* victim = dynamic_cast<IVictim*>(ref.get())) victim->OnCrashed();
  VehicleBase::freeze = true;
  _recoverLeft = ExpressGlobal::TIME_RECOVER;
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get())
    emoji->PlaySad(nullptr, _tlEmoji ? _tlEmoji->transform()->position() : transform()->position());
}

void ExpressCar::TakeOverRecovery(float seconds) {
  // Enters the same stopped state as OnCarCrash, but without the analytics record, the victims'
  // reaction or the emoji, which belong to the crash itself.
  _isCrashed = true;
  _curSpeed = 0;
  if (PathVoyager* v = _voyager.get()) {
    v->speed = 0;
    v->pause = true;
  }
  VehicleBase::freeze = true;
  _recoverLeft = seconds;
}

void ExpressCar::Refit() {
  // Buffs are cleared first, so the plain values set below have the last word. The traffic freeze
  // is not touched here; Recover lifts it.
  if (PlayerBuffer* buffer = gameObject()->GetComponent<PlayerBuffer>()) buffer->Clear();
  _curSpeed = 0;
  _autoMode = false;
  _isTerminus = false;
  _isCrashed = false;
  _recoverLeft = -1;
  isInvincible = false;
  if (PathVoyager* v = _voyager.get()) {
    v->speed = 0;
    v->pause = false;
  }
  for (auto& ref : _arrVictims)
    if (auto* victim = dynamic_cast<IVictim*>(ref.get())) victim->Recover();
}

void ExpressCar::Recover() {
  // The countdown is disarmed before the rebirth, so it cannot fire again on the next frame.
  _recoverLeft = -1;
  VehicleBase::freeze = false;
  if (BusGameManager* manager = BusGameManager::inst.get()) manager->RebirthPlayer(distance() - 20);
}

ENG_REGISTER_COMPONENT(ExpressCar);
