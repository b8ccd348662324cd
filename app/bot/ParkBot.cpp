#include "app/bot/ParkBot.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "app/bot/BotFinger.h"
#include "app/bot/UITapper.h"
#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/BusSchedule.h"
#include "park/ConductorSit.h"
#include "park/FiniteQueuer.h"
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
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UIRoot.h"
#include "ui/JoinBusAskWindow.h"
#include "ui/StaffUnlockWindow.h"
#include "ui/WindowManager.h"

namespace {

constexpr float kChooseEvery = 0.5f;     // seconds between looks around
constexpr float kArrived = 0.6f;         // close enough to a corner of the path
constexpr float kSitAtGateFor = 20.f;    // seconds at the gate while visitors wait outside
constexpr float kWaitAtUnlocker = 12.f;  // seconds standing on an unlocker at most
constexpr float kStuckAfter = 2.f;       // seconds walking without getting anywhere
constexpr float kSidestepFor = 1.f;      // seconds stepping sideways out of a wedge
constexpr float kBanFor = 20.f;          // seconds a goal it could not reach is left alone
constexpr float kBackKeyAfter = 3.f;     // seconds a window may ignore its buttons
constexpr float kOnHubFor = 1.f;         // seconds standing on a hub before stepping off
constexpr float kStepOffHubFor = 3.f;    // seconds before walking onto that hub again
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
  if (delta > 0)
    _stayCollected += delta;
  else
    _stayInvested -= delta;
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
    if (BusParkModel::inst()->money() >= staff->cost())
      tap.Tap(panel->btnPay);
    else
      tap.Tap(panel->btnClose);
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
  // A hub gives its notes as the avatar steps on; notes landing after that wait for the next step.
  if (_goal == Goal::HUB && _atGoalTime > kOnHubFor) _banned.push_back({_target, _stayTime + kStepOffHubFor});
  // Time is up at the gate or at an unlocker: something else for a while.
  if (_goal == Goal::GATE_SEAT && _atGoalTime > kSitAtGateFor) _banned.push_back({_target, _stayTime + kBanFor});
  if (_goal == Goal::UNLOCKER && _atGoalTime > kWaitAtUnlocker) _banned.push_back({_target, _stayTime + kBanFor});
  // The bus once the stay is over (a busy park never runs out of notes). Before that: an unlock
  // the money in hand pays off, then money (a busy park always has notes somewhere, so collecting
  // must not come before finishing an unlock), then the bus if the park is empty, else work.
  const bool over = _stayTime >= _staySeconds;
  const bool chosen = over ? ChooseBusStop()
                           : ChooseUnlocker(true) || ChooseHub() ||
                                 (Tourist::lstAllTourists().empty() ? ChooseBusStop() : ChooseWork());
  if (!chosen) _goal = Goal::NONE;
  if (_goal != before) _atGoalTime = 0;
  WatchProgress();
}

// The middle of the hub's mat: its notes pile up from one corner.
eng::Vec3 HubMiddle(const MoneyMatrix& hub) {
  const auto* box = hub.gameObject()->GetComponent<eng::BoxCollider>();
  return hub.transform()->TransformPoint(box ? box->center() : eng::Vec3(0));
}

bool ParkBot::ChooseHub() {
  const eng::Vec3 me = PlayerPos();
  float best = std::numeric_limits<float>::max();
  MoneyMatrix* pick = nullptr;
  const bool broke = BusParkModel::inst()->money() < 5;
  ForEachActive<MoneyMatrix>([&](MoneyMatrix& hub) {
    if (hub.cntShown() <= 0 || (!broke && hub.cntShown() < kHubWorthIt) || Banned(hub.gameObject())) return;
    const float d = FlatDistance(me, HubMiddle(hub));
    if (d < best) best = d, pick = &hub;
  });
  if (!pick) return false;
  SetGoal(Goal::HUB, pick->gameObject(), HubMiddle(*pick));
  return true;
}

bool ParkBot::ChooseRobot() {
  if (BusParkModel::inst()->moneyInRobot() < 5) return false;
  StreetArtist* robot = eng::FindObjectOfType<StreetArtist>();
  if (!robot || !robot->time2Pay() || Banned(robot->gameObject())) return false;
  SetGoal(Goal::ROBOT, robot->gameObject(), robot->transform()->position());
  return true;
}

// Visitors a gate keeps waiting: its queue, and at the entrance those still outside.
int WaitingAt(const TicketGate& gate) {
  int n = gate.queue() ? gate.queue()->cntHolders() : 0;
  if (gate.idxRides() == 0)
    for (const auto& t : Tourist::lstAllTourists()) n += t && !t->hasJoinPark() && !t->queue() ? 1 : 0;
  return n;
}

// The player checks tickets at the gate with the most visitors waiting and no conductor at work.
bool ParkBot::ChooseGateSeat() {
  ConductorSit* pick = nullptr;
  int most = 0;
  ForEachActive<ConductorSit>([&](ConductorSit& s) {
    TicketChecker* checker = s.checker();
    TicketGate* gate = checker ? checker->gateBelong2() : nullptr;
    if (!gate || Banned(s.gameObject())) return;
    if (s.hasConductor() && s.conductor() && !dynamic_cast<PlayerConductor*>(s.conductor())) return;
    int waiting = WaitingAt(*gate);
    if (waiting > 0 && s.gameObject() == _target.get()) ++waiting;  // stay rather than hop
    if (waiting > most) most = waiting, pick = &s;
  });
  if (!pick) return false;
  SetGoal(Goal::GATE_SEAT, pick->gameObject(), pick->transform()->position());
  return true;
}

// The cheapest offered unlocker: a money unlocker it can pay into (it stands there while the
// money flows), or a staff unlocker it can pay for in full (stepping on opens the staff window).
// `inFull`: only one the money in hand pays off. While a conductor is for hire, money is saved for
// them rather than paid bit by bit into a ride: staff keep every gate working while the player is
// away, which pays back faster than any ride.
bool ParkBot::ChooseUnlocker(bool inFull) {
  const int money = BusParkModel::inst()->money();
  if (money < 5) return false;
  eng::GameObject* pick = nullptr;
  int cheapest = std::numeric_limits<int>::max();
  bool staffForHire = false;
  for (const auto& slot : SlotBase::allSlots()) {
    eng::GameObject* spot = slot ? slot->objUnlocker() : nullptr;
    if (!spot || !spot->activeInHierarchy() || Banned(spot)) continue;
    int price = -1;
    if (auto* u = spot->GetComponentInChildren<SlotUnlockerProbe>()) {
      price = u->gap();
    } else if (spot->GetComponentInChildren<StaffUnlockProbe>()) {
      staffForHire = true;
      if (slot->info().cost <= money) price = slot->info().cost;
    }
    if (price > 0 && price < cheapest && (!inFull || price <= money)) cheapest = price, pick = spot;
  }
  if (!pick || (!inFull && staffForHire && cheapest > money)) return false;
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

bool ParkBot::ChooseWork() {
  return ChooseRobot() || ChooseUnlocker(true) || ChooseGateSeat() || ChooseUnlocker(false) || ChooseGuide();
}

bool ParkBot::ChooseBusStop() {
  BusSchedule* stop = eng::FindObjectOfType<BusSchedule>();
  if (!stop) return false;
  SetGoal(Goal::BUS_STOP, stop->gameObject(), stop->transform()->position());
  return true;
}

void ParkBot::SetGoal(Goal goal, eng::GameObject* target, const eng::Vec3& pos) {
  const bool moved = FlatDistance(pos, _goalPos) > 0.5f;
  if (goal == _goal && target == _target.get() && !moved) return;
  _goal = goal;
  _target = target;
  _goalPos = pos;
  _detoured = false;
  Replan();
  _lastProgressPos = PlayerPos();
  _stuckFor = 0;
}

// Stepping on a staff unlocker opens its window; the bot walks round those it is not going to,
// sliding along a circle round each one it is heading into.
eng::Vec3 ParkBot::AroundStaffSpots(eng::Vec3 dir) const {
  constexpr float kKeepOff = 1.9f;  // the spot's trigger reaches the avatar about 1.6 from its centre
  const eng::Vec3 me = PlayerPos();
  for (const auto& slot : SlotBase::allSlots()) {
    eng::GameObject* spot = slot ? slot->objUnlocker() : nullptr;
    if (!spot || spot == _target.get() || !spot->activeInHierarchy() ||
        !spot->GetComponentInChildren<StaffUnlockProbe>())
      continue;
    eng::Vec3 to = spot->transform()->position() - me;
    to.y = 0;
    const float d = glm::length(to);
    if (d > kKeepOff || d < 1e-3f) continue;
    to /= d;
    if (glm::dot(dir, to) <= 0) continue;  // already heading away
    eng::Vec3 tangent(-to.z, 0, to.x);
    if (glm::dot(tangent, dir) < 0) tangent = -tangent;
    dir = glm::normalize(tangent - to * 0.2f);  // a little outwards, so the circle widens
  }
  return dir;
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
  // Wedged off the walkers' mesh (against a fence or a ride): a step sideways, turning the other
  // way each time, before the next plan.
  const eng::Vec3 ahead = _lastDir;
  _sidestepDir = (_sidesteps++ % 2 ? 1.f : -1.f) * eng::Vec3(-ahead.z, 0, ahead.x) - ahead * 0.5f;
  if (glm::length(_sidestepDir) > 1e-3f) _sidestepDir = glm::normalize(_sidestepDir);
  _sidestepLeft = kSidestepFor;
}

bool ParkBot::Banned(const eng::GameObject* target) const {
  for (const auto& b : _banned)
    if (b.target.get() == target && b.until > _stayTime) return true;
  return false;
}

void ParkBot::Walk() {
  if (_sidestepLeft > 0) {
    _sidestepLeft -= eng::Time::deltaTime;
    return Steer(_sidestepDir);
  }
  if (_goal == Goal::NONE) return LiftFinger();
  const eng::Vec3 me = PlayerPos();
  while (_corner < _path.size() && FlatDistance(me, _path[_corner]) < kArrived) ++_corner;
  if (_corner >= _path.size()) {  // there: stand still so the seat, the unlocker or the stop works
    _atGoalTime += eng::Time::deltaTime;
    return LiftFinger();
  }
  eng::Vec3 dir = _path[_corner] - me;
  dir.y = 0;
  dir = glm::normalize(dir);
  const eng::Vec3 around = AroundStaffSpots(dir);
  const bool detour = glm::dot(around, dir) < 0.999f;
  // Off the path after a detour: the next corner may be behind a wall now, so plan again.
  if (_detoured && !detour) Replan();
  _detoured = detour;
  _lastDir = around;
  Steer(around);
}

// Hub mats and pads are cut out of the walkers' mesh; the avatar steps onto them from the path's end.
void ParkBot::Replan() {
  _path.clear();
  _corner = 0;
  if (!eng::Navigation::FindPath(PlayerPos(), _goalPos, _path)) _path.clear();
  if (_path.empty() || FlatDistance(_path.back(), _goalPos) > 0.3f) _path.push_back(_goalPos);
}

// Drags a finger from a rest point low on the screen, as a thumb on the joystick does.
void ParkBot::Steer(const eng::Vec3& dir) {
  eng::Joystick* stick = ParkPlayer::inst->_stick.get();
  const float reach = stick ? stick->radiusPixels() * 0.8f : 60.f;
  if (!_fingerDown) {
    _base = FreeGround();
    BotFinger::Down(1, _base);
    _fingerDown = true;
    return;
  }
  BotFinger::Move(1, _base + eng::Vec2(dir.x, dir.z) * reach);
}

// A thumb goes down where no widget is: a touch that starts on the UI does not move the stick.
eng::Vec2 ParkBot::FreeGround() {
  static constexpr eng::Vec2 kRests[] = {{0.5f, 0.3f},  {0.5f, 0.2f},  {0.3f, 0.25f}, {0.7f, 0.25f},
                                         {0.5f, 0.45f}, {0.25f, 0.5f}, {0.75f, 0.5f}};
  const eng::Vec2 screen{float(eng::Screen::width), float(eng::Screen::height)};
  if (!eng::UIRoot::exists()) return kRests[0] * screen;
  eng::UIRoot& root = eng::UIRoot::inst();
  for (const eng::Vec2& rest : kRests) {
    const eng::Vec2 p = rest * screen;
    const eng::UIObject* hit = root.HitTest(root.ScreenToUI(p));
    if (!hit || hit == &root) return p;
  }
  return kRests[0] * screen;
}

void ParkBot::PressBack() { BotFinger::KeyEvent(eng::Key::Escape, !eng::Input::GetKey(eng::Key::Escape)); }

void ParkBot::LiftFinger() {
  if (!_fingerDown) return;
  BotFinger::Up(1, _base);
  _fingerDown = false;
}
