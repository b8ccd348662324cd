#include "app/bot/ParkBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/bot/UITapper.h"
#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/BusSchedule.h"
#include "park/ConductorSit.h"
#include "park/GuideManager.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/PlayerConductor.h"
#include "park/Rides.h"
#include "park/SlotBase.h"
#include "park/SlotUnlockerProbe.h"
#include "park/StaffUnlockProbe.h"
#include "park/StreetArtist.h"
#include "park/TicketChecker.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/nav/Navigation.h"
#include "platform/ui/Joystick.h"
#include "ui/JoinBusAskWindow.h"
#include "ui/StaffUnlockWindow.h"
#include "ui/WindowManager.h"

namespace {

constexpr float kChooseEvery = 0.5f;     // seconds between looks around
constexpr float kArrived = 0.6f;         // close enough to a corner of the path
constexpr float kSitAtGateFor = 20.f;    // seconds at the gate while visitors wait outside
constexpr float kWaitAtUnlocker = 12.f;  // seconds standing on an unlocker at most
constexpr float kStuckAfter = 2.f;       // seconds walking without getting anywhere
constexpr float kBanFor = 20.f;          // seconds a goal it could not reach is left alone
constexpr float kBackKeyAfter = 3.f;     // seconds a window may ignore its buttons
constexpr int kHubWorthIt = 4;           // notes that make a hub worth the walk while money is at hand

eng::Vec3 PlayerPos() { return ParkPlayer::inst->transform()->position(); }

float FlatDistance(const eng::Vec3& a, const eng::Vec3& b) {
  const eng::Vec2 d{a.x - b.x, a.z - b.z};
  return glm::length(d);
}

int UnlockedCount() {
  int n = 0;
  for (const auto& r : BusParkModel::inst()->allRidesInst().allRides) n += r && r->isUnlocked() ? 1 : 0;
  return n;
}

template <class T, class F>
void ForEachActive(F&& f) {
  for (eng::GameObject* g : eng::AllObjects())
    if (g->activeInHierarchy())
      if (T* t = g->GetComponent<T>()) f(*t);
}

bool VisitorsWaitOutside() {
  for (const auto& t : Tourist::lstAllTourists())
    if (t && !t->hasJoinPark()) return true;
  return false;
}

}  // namespace

void ParkBot::Step(UITapper& tap) {
  ParkPlayer* player = ParkPlayer::inst.get();
  if (!player) return;
  if (!_inStay) BeginStay();
  _stayTime += eng::Time::deltaTime;
  _sinceChoice += eng::Time::deltaTime;
  if (AnswerWindows(tap)) return;
  if (player->markBreakedStick() != 0) {  // a window or the guide's camera has the screen
    LiftFinger();
    return;
  }
  if (_sinceChoice >= kChooseEvery) Choose();
  Walk();
}

void ParkBot::BeginStay() {
  _inStay = true;
  _stayTime = 0;
  _sinceChoice = kChooseEvery;
  _goal = Goal::NONE;
  _banned.clear();
  _stayCollected = _stayInvested = 0;
  _stayUnlockedFrom = UnlockedCount();
  _moneyAtStart = BusParkModel::inst()->money();
  MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &ParkBot::OnMoneyChange);
  MsgType::MONEY_CHANGE += calleeInt2Void::Of(this, &ParkBot::OnMoneyChange);
}

std::string ParkBot::EndStay() {
  LiftFinger();
  MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &ParkBot::OnMoneyChange);
  _inStay = false;
  ++_stays;
  const int unlocked = UnlockedCount() - _stayUnlockedFrom;
  _collected += _stayCollected;
  _invested += _stayInvested;
  _unlocked += unlocked;
  return fmt::format("park stay {}: collected {}, invested {}, slots unlocked {}, money {}, {:.0f} s", _stays,
                     _stayCollected, _stayInvested, unlocked, BusParkModel::inst()->money(), _stayTime);
}

ParkBot::~ParkBot() { MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &ParkBot::OnMoneyChange); }

void ParkBot::OnMoneyChange(int delta) {
  if (delta > 0) _stayCollected += delta;
  else _stayInvested -= delta;
}

// Called by the game bot when the mode switched to the bus while a stay was under way.
std::string ParkBot::LeftPark() { return _inStay ? EndStay() : std::string(); }

// The staff window: pay when the money covers it, else close. The join-bus question: drive.
// The top-most window of `id` (stepping on a staff unlocker twice opens its window twice).
template <class W>
W* TopWindow(WindowId id) {
  const std::vector<std::string> open = WindowManager::GetWindows(id);
  return open.empty() ? nullptr : dynamic_cast<W*>(WindowManager::GetWindow(open.back()));
}

bool ParkBot::AnswerWindows(UITapper& tap) {
  if (auto* staff = TopWindow<StaffUnlockWindow>(WindowId::STAFF_UNLOCK)) {
    LiftFinger();
    UIUnlockStaffFrame* panel = staff->panel();
    if (!panel || !panel->visibleInHierarchy()) return true;
    // A window that its button does not close goes with the back key, as a player would try.
    if (staff->uuid == _windowUuid) {
      _windowTime += eng::Time::deltaTime;
    } else {
      _windowUuid = staff->uuid;
      _windowTime = 0;
    }
    if (_windowTime > kBackKeyAfter) return PressBack(), true;
    if (BusParkModel::inst()->money() >= staff->cost()) tap.Tap(panel->btnPay);
    else tap.Tap(panel->btnClose);
    return true;
  }
  if (auto* ask = TopWindow<JoinBusAskWindow>(WindowId::MORE_TOURIST_ASK)) {
    LiftFinger();
    UIJoinBusAskFrame* panel = ask->panel();
    if (panel && panel->visibleInHierarchy()) tap.Tap(panel->btnPay);
    return true;
  }
  return false;
}

void ParkBot::Choose() {
  _sinceChoice = 0;
  const Goal before = _goal;
  // Money first, then the gate, then spending it; the bus when there is nothing left to do or the
  // stay is over.
  if (_stayTime >= _staySeconds || Tourist::lstAllTourists().empty()) {
    ChooseBusStop();
  } else if (!(ChooseHub() || ChooseRobot() || ChooseGateSeat() || ChooseUnlocker() || ChooseGuide())) {
    _goal = Goal::NONE;
  }
  if (_goal != before) _atGoalTime = 0;
  WatchProgress();
}

bool ParkBot::ChooseHub() {
  const eng::Vec3 me = PlayerPos();
  float best = std::numeric_limits<float>::max();
  MoneyMatrix* pick = nullptr;
  const bool broke = BusParkModel::inst()->money() < 5;
  ForEachActive<MoneyMatrix>([&](MoneyMatrix& hub) {
    if (hub.cntShown() <= 0 || (!broke && hub.cntShown() < kHubWorthIt) || Banned(hub.gameObject())) return;
    const float d = FlatDistance(me, hub.transform()->position());
    if (d < best) best = d, pick = &hub;
  });
  if (!pick) return false;
  SetGoal(Goal::HUB, pick->gameObject(), pick->transform()->position());
  return true;
}

bool ParkBot::ChooseRobot() {
  if (BusParkModel::inst()->moneyInRobot() < 5) return false;
  StreetArtist* robot = eng::FindObjectOfType<StreetArtist>();
  if (!robot || !robot->time2Pay() || Banned(robot->gameObject())) return false;
  SetGoal(Goal::ROBOT, robot->gameObject(), robot->transform()->position());
  return true;
}

// While no conductor works at the entrance and visitors wait outside, the player checks tickets.
bool ParkBot::ChooseGateSeat() {
  if (!VisitorsWaitOutside()) return false;
  if (_goal == Goal::GATE_SEAT && _atGoalTime > kSitAtGateFor) return false;
  ConductorSit* seat = nullptr;
  bool staffed = false;
  ForEachActive<ConductorSit>([&](ConductorSit& s) {
    TicketChecker* checker = s.checker();
    if (!checker || !checker->gateBelong2() || checker->gateBelong2()->idxRides() != 0) return;
    if (s.hasConductor() && s.conductor() && !dynamic_cast<PlayerConductor*>(s.conductor())) staffed = true;
    seat = &s;
  });
  if (!seat || staffed) return false;
  SetGoal(Goal::GATE_SEAT, seat->gameObject(), seat->transform()->position());
  return true;
}

// The cheapest offered unlocker: a money unlocker it can pay into (it stands there while the
// money flows), or a staff unlocker it can pay for in full (stepping on opens the staff window).
bool ParkBot::ChooseUnlocker() {
  const int money = BusParkModel::inst()->money();
  if (money < 5) return false;
  if (_goal == Goal::UNLOCKER && _atGoalTime > kWaitAtUnlocker) return false;
  eng::GameObject* pick = nullptr;
  int cheapest = std::numeric_limits<int>::max();
  for (const auto& slot : SlotBase::allSlots()) {
    eng::GameObject* spot = slot ? slot->objUnlocker() : nullptr;
    if (!spot || !spot->activeInHierarchy() || Banned(spot)) continue;
    int price = -1;
    if (auto* u = spot->GetComponentInChildren<SlotUnlockerProbe>()) price = u->gap();
    else if (spot->GetComponentInChildren<StaffUnlockProbe>() && slot->info().cost <= money) price = slot->info().cost;
    if (price > 0 && price < cheapest) cheapest = price, pick = spot;
  }
  if (!pick) return false;
  SetGoal(Goal::UNLOCKER, pick, pick->transform()->position());
  return true;
}

bool ParkBot::ChooseGuide() {
  GuideManager* guide = GuideManager::inst.get();
  eng::GameObject* arrow = guide ? guide->_objGuideArrow.get() : nullptr;
  if (!arrow || !arrow->activeInHierarchy()) return false;
  SetGoal(Goal::GUIDE, arrow, arrow->transform()->position());
  return true;
}

void ParkBot::ChooseBusStop() {
  BusSchedule* stop = eng::FindObjectOfType<BusSchedule>();
  if (stop) SetGoal(Goal::BUS_STOP, stop->gameObject(), stop->transform()->position());
}

void ParkBot::SetGoal(Goal goal, eng::GameObject* target, const eng::Vec3& pos) {
  const bool moved = FlatDistance(pos, _goalPos) > 0.5f;
  if (goal == _goal && target == _target.get() && !moved) return;
  _goal = goal;
  _target = target;
  _goalPos = pos;
  _path.clear();
  _corner = 0;
  if (!eng::Navigation::FindPath(PlayerPos(), pos, _path)) _path.clear();
  // Hub mats and pads are cut out of the walkers' mesh; the avatar steps onto them.
  if (_path.empty() || FlatDistance(_path.back(), pos) > 0.3f) _path.push_back(pos);
  AvoidStaffSpots(target);
  _lastProgressPos = PlayerPos();
  _stuckFor = 0;
}

// Stepping on a staff unlocker opens its window; the bot walks round those it is not going to.
void ParkBot::AvoidStaffSpots(const eng::GameObject* target) {
  constexpr float kClear = 2.0f;
  for (const auto& slot : SlotBase::allSlots()) {
    eng::GameObject* spot = slot ? slot->objUnlocker() : nullptr;
    if (!spot || spot == target || !spot->activeInHierarchy() || !spot->GetComponentInChildren<StaffUnlockProbe>()) continue;
    const eng::Vec3 c = spot->transform()->position();
    eng::Vec3 from = PlayerPos();
    for (size_t i = 0; i < _path.size(); from = _path[i++]) {
      const eng::Vec3 seg = _path[i] - from;
      const float len2 = glm::dot(seg, seg);
      const float t = len2 > 1e-6f ? std::clamp(glm::dot(c - from, seg) / len2, 0.f, 1.f) : 0.f;
      eng::Vec3 off = from + seg * t - c;
      off.y = 0;
      if (glm::length(off) >= kClear || t <= 0.f || t >= 1.f) continue;
      if (glm::length(off) < 1e-3f) off = glm::normalize(eng::Vec3(-seg.z, 0, seg.x));
      _path.insert(_path.begin() + static_cast<std::ptrdiff_t>(i), c + glm::normalize(off) * (kClear + 0.5f));
      break;
    }
  }
}

// A goal it walks towards without getting anywhere (a wall in the way) is left alone a while.
void ParkBot::WatchProgress() {
  const eng::Vec3 me = PlayerPos();
  const bool walking = _goal != Goal::NONE && _corner < _path.size();
  if (!walking || FlatDistance(me, _lastProgressPos) > 0.3f) {
    _lastProgressPos = me;
    _stuckFor = 0;
    return;
  }
  _stuckFor += kChooseEvery;
  if (_stuckFor < kStuckAfter) return;
  _banned.push_back({_target, _stayTime + kBanFor});
  _goal = Goal::NONE;
  _target.Reset();
  _stuckFor = 0;
}

bool ParkBot::Banned(const eng::GameObject* target) const {
  for (const auto& b : _banned)
    if (b.target.get() == target && b.until > _stayTime) return true;
  return false;
}

void ParkBot::Walk() {
  if (_goal == Goal::NONE) return LiftFinger();
  const eng::Vec3 me = PlayerPos();
  while (_corner < _path.size() && FlatDistance(me, _path[_corner]) < kArrived) ++_corner;
  if (_corner >= _path.size()) {  // there: stand still so the seat, the unlocker or the stop works
    _atGoalTime += eng::Time::deltaTime;
    return LiftFinger();
  }
  eng::Vec3 dir = _path[_corner] - me;
  dir.y = 0;
  Steer(glm::normalize(dir));
}

// Drags a finger from a rest point low on the screen, as a thumb on the joystick does.
void ParkBot::Steer(const eng::Vec3& dir) {
  eng::Joystick* stick = ParkPlayer::inst->_stick.get();
  const float reach = stick ? stick->radiusPixels() * 0.8f : 60.f;
  if (!_fingerDown) {
    _base = {eng::Screen::width * 0.5f, eng::Screen::height * 0.3f};
    eng::Input::FingerDown(1, _base);
    _fingerDown = true;
    return;
  }
  eng::Input::FingerMove(1, _base + eng::Vec2(dir.x, dir.z) * reach);
}

void ParkBot::PressBack() {
  eng::Input::KeyEvent(eng::Key::Escape, !eng::Input::GetKey(eng::Key::Escape));
}

void ParkBot::LiftFinger() {
  if (!_fingerDown) return;
  eng::Input::FingerUp(1, _base);
  _fingerDown = false;
}
