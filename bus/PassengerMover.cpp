/*
 * Drives passengers through a state machine in which the state picks both the chase target and the
 * speed. GlobalUpdate walks the shared list and steps each passenger, while calls such as
 * CatchBus, OnGetDoor and MissingBus move it from state to state. A crash also puts those thrown
 * out on a second list, which Revive seats again and CleanRelive destroys. Both lists hold
 * references that can go dead, so the walks check each entry before using it.
 */
#include "bus/PassengerMover.h"

#include <algorithm>
#include <cmath>

#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/EmojiPlayer.h"
#include "bus/PassengerCfg.h"
#include "bus/PuppetPassenger.h"
#include "bus/RigidChaser.h"
#include "core/SoundCache.h"
#include "core/VibrateUtil.h"
#include "core/ZellLayers.h"
#include "core/ZellListExtend.h"
#include "core/ZellTags.h"
#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"

namespace {
constexpr float MISS_SPEED = 2.0f;
constexpr float GONE_DELAY = 3.0f;  // a passenger left behind or knocked out goes after this
constexpr float SIT_DISTANCE = 0.01f;
constexpr float FACING_LIMIT = -0.1f;
}  // namespace

PassengerMover::PassengerMover() { zellTag = ZellTags::Passenger; }

void PassengerMover::Awake() {
  ZellTagger::Awake();
  ZellListExtend::AddSole(_lstAllPassengers, eng::Ref<PassengerMover>(this));
}

void PassengerMover::Start() {
  _mover = gameObject()->GetComponent<RigidChaser>();
  // The target starts at the passenger's own position. FREE sets no other, so the passenger has
  // nowhere to run until CatchBus.
  if (RigidChaser* m = _mover.get()) {
    m->FixFacing2 = RigidChaser::FixFacing::Of(this, &PassengerMover::FacingRule);
    m->UpdatePos(transform()->position());
  }
  // Kept as the place a passenger walks back to in the MISS state.
  _posOrignal = transform()->position();
}

void PassengerMover::OnDestroy() {
  const eng::Ref<PassengerMover> self(this);
  ZellListExtend::RemoveSole(_lstAllPassengers, self);
  ZellListExtend::RemoveSole(_lstWait4Relive, self);
}

float PassengerMover::velocity() const { return _mover ? _mover->curVelocity() : 0.f; }

PuppetPassenger* PassengerMover::puppet() const { return gameObject()->GetComponent<PuppetPassenger>(); }

// Null counts as not aboard, so callers may pass a dead reference. A passenger still walking to
// its seat already counts as aboard.
bool PassengerMover::IsAboard(const PassengerMover* p) {
  return p && (p->_state == PassengerState::ABOARD || p->_state == PassengerState::SIT);
}

// By index: a passenger destroyed at once during the step leaves the list under the walk.
void PassengerMover::GlobalUpdate() {
  for (size_t i = 0; i < _lstAllPassengers.size(); ++i)
    if (PassengerMover* p = _lstAllPassengers[i].get()) p->StepOne();
}

// The order matters: the speed depends on the distance to the target just set, and the chase uses
// both.
void PassengerMover::StepOne() {
  RigidChaser* m = _mover.get();
  if (!m) return;  // not started yet
  UpdateTarget();
  UpdateSpeed();
  m->UpdateChase();
}

// States without a case keep their last target, as do those that need the bus when there is none.
void PassengerMover::UpdateTarget() {
  RigidChaser* m = _mover.get();
  const Bus* bus = Bus::inst.get();
  switch (_state) {
    case PassengerState::TRACK:
      if (bus) m->UpdatePos(bus->posDoor());
      break;
    case PassengerState::ABOARD:
      if (bus) m->UpdatePos(bus->FetchSitPos(_idxSit));
      break;
    case PassengerState::UNBOARD:
      if (bus) m->UpdatePos(bus->posGetoff());
      break;
    case PassengerState::DIE: m->UpdatePos(transform()->position() + 10.f * transform()->forward()); break;
    case PassengerState::MISS: m->UpdatePos(_posOrignal); break;
    default: break;
  }
}

void PassengerMover::UpdateSpeed() {
  RigidChaser* m = _mover.get();
  const float distance = glm::length(transform()->position() - m->posMove2());
  switch (_state) {
    case PassengerState::TRACK:
    case PassengerState::UNBOARD: {
      const PassengerCfg* cfg = PassengerCfg::inst.get();
      // With no config in the scene, the default values of a temporary one apply.
      m->desiredVelocity = cfg ? cfg->RunSpeed(distance) : PassengerCfg().RunSpeed(distance);
      break;
    }
    case PassengerState::ABOARD:
      // Until the seat is reached the speed is left as TRACK last set it. Once seated, the
      // passenger has no target of its own and is carried along as a child of the bus.
      if (distance < SIT_DISTANCE) {
        _state = PassengerState::SIT;
        gameObject()->layer = ZellLayers::ABOARD;
        m->desiredVelocity = 0;
      }
      break;
    case PassengerState::MISS: m->desiredVelocity = MISS_SPEED; break;
    default: m->desiredVelocity = 0; break;
  }
}

// While running for the bus, a passenger on the far side of the door's line faces across the bus.
bool PassengerMover::FacingRule(eng::Vec3& dir) {
  const Bus* bus = Bus::inst.get();
  if (_state != PassengerState::TRACK || !bus) return false;
  eng::Vec3 d = bus->posDoor() - transform()->position();
  d.y = 0;
  if (glm::length(d) > 1e-5f) d = glm::normalize(d);
  const eng::Vec3 f = bus->transform()->forward();
  // The sign of the cross product's y tells the side. With f = (0, 0, 1), a door towards +x gives
  // 1 and passes, one towards -x gives -1 and does not. The limit lies a little below 0, so a door
  // almost in line with the bus, within about 6 degrees, passes too.
  if (glm::cross(f, d).y > FACING_LIMIT) {
    dir = bus->transform()->right();
    return true;
  }
  return false;
}

void PassengerMover::CatchBus() {
  // Only a waiting passenger may start, so a repeated call does not pull back one that is already
  // running, aboard or leaving.
  if (_state != PassengerState::FREE) return;
  _state = PassengerState::TRACK;
  gameObject()->layer = ZellLayers::UNABOARD;
}

void PassengerMover::OnGetDoor() {
  Bus* bus = Bus::inst.get();
  if (!bus) return;
  if (_state == PassengerState::TRACK) {
    // Leaving TRACK first means that touching the door again cannot claim a second seat or count
    // the passenger twice.
    _state = PassengerState::ABOARD;
    _idxSit = bus->ApplySit();
    gameObject()->layer = ZellLayers::ABOARD;
    if (_mover) _mover->UseKinematic(true);
    transform()->SetParent(bus->transform());
    VibrateUtil::Play();
    SoundCache::Play(SoundCache::board, 0.1f);
    bus->OneAboard();
    if (BusGameManager* mgr = BusGameManager::inst.get()) mgr->AddLike(1);
  } else if (_state == PassengerState::UNBOARD) {
    bus->OneUnaboard();
  }
}

// Only a passenger still running is turned to MISS and destroyed after the delay. In the other
// states that are not aboard, the call answers true and changes nothing.
bool PassengerMover::MissingBus() {
  if (IsAboard(this)) return false;
  if (_state != PassengerState::TRACK) return true;
  _state = PassengerState::MISS;
  if (_mover) _mover->UseKinematic(true);
  eng::Destroy(gameObject(), GONE_DELAY);
  return true;
}

void PassengerMover::Free2Die() {
  _state = PassengerState::DIE;
  gameObject()->layer = ZellLayers::UNABOARD;
  eng::Destroy(gameObject());
}

void PassengerMover::GetOff() {
  _state = PassengerState::UNBOARD;
  gameObject()->layer = ZellLayers::UNABOARD;
  // Detached, so that the bus no longer carries it while it heads for the get-off point.
  transform()->SetParent(nullptr);
}

bool PassengerMover::Unaboard() {
  bool none = true;
  for (size_t i = 0; i < _lstAllPassengers.size(); ++i) {
    PassengerMover* p = _lstAllPassengers[i].get();
    if (!IsAboard(p)) continue;
    p->GetOff();
    none = false;
  }
  return none;
}

void PassengerMover::Unaboard(int cnt2Unaboard) {
  int cnt = cnt2Unaboard;
  if (cnt == -1) {
    // The whole list is an upper bound on those aboard, so everyone leaves and no sorting is
    // needed.
    cnt = static_cast<int>(_lstAllPassengers.size());
  } else {
    // This reorders the shared list itself. Passengers aboard are children of the bus, so their
    // local z is the distance along it from its origin; the values of the others do not matter, as
    // the walk below skips them. Dead references sort as 0.
    std::stable_sort(_lstAllPassengers.begin(), _lstAllPassengers.end(),
                     [](const eng::Ref<PassengerMover>& a, const eng::Ref<PassengerMover>& b) {
                       const float za = a ? std::abs(a->transform()->localPosition().z) : 0.f;
                       const float zb = b ? std::abs(b->transform()->localPosition().z) : 0.f;
                       return za < zb;
                     });
  }
  // Only those who really get off use up the count. With 2 asked for and passengers at z -3, 0.5
  // and 1, the last two leave; with fewer aboard than asked for, all leave.
  for (size_t i = 0; i < _lstAllPassengers.size() && cnt > 0; ++i) {
    PassengerMover* p = _lstAllPassengers[i].get();
    if (!IsAboard(p)) continue;
    p->GetOff();
    --cnt;
  }
}

bool PassengerMover::HasPassengerUnaboard() {
  for (auto& ref : _lstAllPassengers)
    if (ref && ref->_state == PassengerState::UNBOARD) return true;
  return false;
}

// Keeps `_idxSit`, which Relive needs to put the passenger back in the same seat.
void PassengerMover::ThrowOut() {
  _state = PassengerState::EXPLODE;
  if (_mover) _mover->GiveUp();
  transform()->SetParent(nullptr);
}

void PassengerMover::OnExplode() {
  for (size_t i = 0; i < _lstAllPassengers.size(); ++i) {
    PassengerMover* p = _lstAllPassengers[i].get();
    if (!IsAboard(p)) continue;
    p->ThrowOut();
    if (PuppetPassenger* body = p->puppet()) body->OnCrashed();
    // Remembered here for Revive or CleanRelive; ShakeOutOnce skips this step, which is why its
    // passenger does not return.
    ZellListExtend::AddSole(_lstWait4Relive, _lstAllPassengers[i]);
  }
}

void PassengerMover::ShakeOutOnce() {
  _lstScratch.clear();
  for (auto& ref : _lstAllPassengers)
    if (IsAboard(ref.get())) _lstScratch.push_back(ref);
  if (_lstScratch.empty()) return;
  // Shuffling a copy picks at random without disturbing the order of the shared list.
  ZellListExtend::Shuffle(_lstScratch);
  PassengerMover* p = _lstScratch.front().get();
  _lstScratch.clear();
  const Bus* bus = Bus::inst.get();
  p->ThrowOut();
  // Forwards and somewhat up: for a level bus the normalized direction is about 0.82 forward and
  // 0.57 up.
  eng::Vec3 out = (bus ? bus->transform()->forward() : eng::kForward) + 0.7f * eng::kUp;
  out = glm::length(out) < 0.00001f ? eng::Vec3(0) : glm::normalize(out);
  if (PuppetPassenger* body = p->puppet()) body->OnShakeOut(out);
  eng::Destroy(p->gameObject(), GONE_DELAY);
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get())
    emoji->PlayEmojiInBus(p->transform()->position(), bus ? bus->transform() : nullptr);
  if (BusGameManager* mgr = BusGameManager::inst.get()) mgr->AddLike(-1);
  VibrateUtil::Play();
}

// Needs a live bus, which Revive checks before calling. The passenger goes straight to SIT and is
// placed on its seat, with no walk through ABOARD.
void PassengerMover::Relive() {
  Bus* bus = Bus::inst.get();
  _state = PassengerState::SIT;
  if (RigidChaser* m = _mover.get()) {
    m->Recover();
    m->UseKinematic(true);
    m->desiredVelocity = 0;
  }
  if (PuppetPassenger* body = puppet()) body->Recover();
  gameObject()->layer = ZellLayers::ABOARD;
  transform()->SetParent(bus->transform());
  // Claims the seat held before the crash, where ApplySit would hand out one of the bus's
  // choosing.
  bus->TakeSit(_idxSit);
  transform()->SetPosition(bus->FetchSitPos(_idxSit));
  bus->OneAboard();
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get()) emoji->PlayHeal(transform()->position());
}

// Needs the rebuilt bus to seat them in; without one the list waits.
void PassengerMover::Revive() {
  if (!Bus::inst) return;
  for (size_t i = 0; i < _lstWait4Relive.size(); ++i)
    if (PassengerMover* p = _lstWait4Relive[i].get()) p->Relive();
  _lstWait4Relive.clear();
}

void PassengerMover::CleanRelive() {
  // OnDestroy removes entries from this same list, so the walk needs eng::Destroy not to run it
  // before the loop ends.
  for (auto& ref : _lstWait4Relive)
    if (PassengerMover* p = ref.get()) eng::Destroy(p->gameObject());
  _lstWait4Relive.clear();
}

void PassengerMover::CleanAll() {
  for (auto& ref : _lstAllPassengers)
    if (PassengerMover* p = ref.get()) eng::Destroy(p->gameObject());
  // Emptied at once, so that GlobalUpdate no longer steps passengers that are on their way out.
  _lstAllPassengers.clear();
  _lstWait4Relive.clear();
}

ENG_REGISTER_COMPONENT(PassengerMover);
