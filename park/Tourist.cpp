/*
 * Carries a visitor through the park and keeps its money and visited rides in a data record.
 * TourRides picks a gate and joins its queue, CutTicket charges and leaves the queue, EnjoyIn
 * starts the ride's time, and Toured marks the ride and may send the visitor off. The ride wanted
 * is kept from TourRides to Toured, since the steps between depend on it. A static list of
 * visitors serves the thinning out and the check for the return to the bus.
 */
#include "park/Tourist.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "bus/EmojiPlayer.h"
#include "core/MsgType.h"
#include "core/Screens.h"
#include "park/BusParkModel.h"
#include "park/FiniteQueuer.h"
#include "park/GuideManager.h"
#include "park/Rides.h"
#include "park/RidesManager.h"
#include "park/TicketGate.h"
#include "park/TouristActor.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "shell/GamingCenter.h"

namespace {
float RdmEmojiDelay() { return eng::Random::Range(1.0f, 2.0f); }
}  // namespace

void Tourist::Awake() {
  TouristBase::Awake();
  if (_inList) return;
  _lstAllTourists.emplace_back(this);
  _inList = true;
}

void Tourist::Init(std::shared_ptr<TouristData> data) {
  _dataTour = std::move(data);
  if (!_dataTour) {
    _dataTour = BusParkModel::inst()->ApplyTouristData();
    _dataTour->money = cntMoneyInit;
  }
  // A record that already has a ride marked belongs to a visitor that got in earlier, so LeavePark
  // will count it.
  _hasEnterPark = _dataTour->markToured != 0;
}

bool Tourist::hasTourAll() const {
  if (_hasLeavedPark) return true;
  if (markToured() > TOUR_ALL_MARK - 1) return true;
  const RidesManager* mgr = RidesManager::inst.get();
  return mgr && mgr->HasTourAllAvaiableRides(markToured(), money());
}

bool Tourist::isEnjoyRides() const { return _time2EndEnjoy >= eng::Time::time; }
Rides* Tourist::ridesDesired() const { return _ridesDesired.get(); }
FiniteQueuer* Tourist::queue() const { return _queue.get(); }
bool Tourist::isDesiredGate(const TicketGate* gate) const { return gate && _curGate2CheckIn.get() == gate; }

void Tourist::LeaveQueue() {
  if (FiniteQueuer* q = _queue.get()) q->Remove(gameObject());
  _queue.Reset();
}

void Tourist::TourRides(Rides* rides) {
  _ridesDesired = rides;
  // The old queue is left first, so that the visitor never stands in two. If the ride gives no
  // gate, it keeps its wish but waits nowhere.
  LeaveQueue();
  TicketGate* gate = rides ? rides->ApplyJoinIn() : nullptr;
  _curGate2CheckIn = gate;
  _queue = gate ? gate->queue() : nullptr;
  if (FiniteQueuer* q = _queue.get()) q->Append(gameObject());
  hasTicketChecked = false;
}

void Tourist::CutTicket(int price) {
  // Money stops at 0: a visitor with 3 facing a price of 5 ends with 0.
  if (_dataTour) _dataTour->money = std::max(0, _dataTour->money - price);
  hasTicketChecked = true;
  LeaveQueue();
  // With no gate wanted, isDesiredGate is false and the checker cannot charge the same visitor
  // again.
  _curGate2CheckIn.Reset();
}

void Tourist::EnjoyIn() {
  Rides* rides = _ridesDesired.get();
  if (!rides || rides->dur4Enjoy <= 0) {
    // Game time does not go below 0, so -1 reads as not enjoying.
    _time2EndEnjoy = -1;
    if (TouristActor* look = outlook()) look->isSit(false);
    return;
  }
  rides->ApplyEnjoy(this);
  // Entered at time 50 with a duration of 10, the enjoyment lasts to 60, and Update plays emojis
  // only within it.
  _time2EndEnjoy = eng::Time::time + rides->dur4Enjoy;
  if (TouristActor* look = outlook()) look->isSit(true);
  _time2PlayEmoji = eng::Time::time + RdmEmojiDelay();
}

void Tourist::KickOut() { StandUp(); }

void Tourist::TakeSeat() {
  // The agent stays off while seated; StandUp switches it on again.
  if (eng::NavAgent* agent = moverAI()) agent->SetEnabled(false);
}

// Back on its feet and on the walking mesh below where it sat.
void Tourist::StandUp() {
  _time2EndEnjoy = -1;
  if (TouristActor* look = outlook()) look->isSit(false);
  if (eng::NavAgent* agent = moverAI(); agent && !agent->enabled()) agent->SetEnabled(true);
}

void Tourist::Toured() {
  Rides* rides = _ridesDesired.get();
  if (!rides || !_dataTour) return;
  StandUp();
  // One bit per ride: index 2 turns a mark of 3 into 7. The index must stay below 32.
  _dataTour->markToured |= int32_t(1u << rides->idx);
  if (rides->idx == 0) {
    _hasEnterPark = true;
    if (MsgType::TOURIST_JOIN_PARK) MsgType::TOURIST_JOIN_PARK();
  }
  const RidesManager* mgr = RidesManager::inst.get();
  // The test follows the new mark, so the ride just finished counts as visited.
  if (mgr && mgr->HasTourAllAvaiableRides(_dataTour->markToured, _dataTour->money)) LeavePark();
  _ridesDesired.Reset();
}

void Tourist::LeavePark() {
  // Only a visitor that got in can leave, and only once, so the call in OnDestroy does nothing
  // after an earlier departure.
  if (!_hasEnterPark || _hasLeavedPark) return;
  _hasLeavedPark = true;
  BusParkModel::inst()->RemoveTouristData(_dataTour);
  if (MsgType::TOURIST_LEAVE_PARK) MsgType::TOURIST_LEAVE_PARK();
}

void Tourist::Squeezed() {
  if (money() > 0) BusParkModel::inst()->AddMoney2Robot(money());
}

void Tourist::Update() {
  if (_time2EndEnjoy < eng::Time::time || _time2PlayEmoji > eng::Time::time) return;
  _time2PlayEmoji = eng::Time::time + RdmEmojiDelay();
  if (EmojiPlayer* emoji = EmojiPlayer::inst.get()) emoji->PlayJoyRdmInScreen(transform()->position());
}

void Tourist::OnDestroy() {
  LeavePark();
  LeaveQueue();
  auto it = std::find_if(_lstAllTourists.begin(), _lstAllTourists.end(),
                         [this](const eng::Ref<Tourist>& r) { return r.get() == this; });
  // The visitor is off the list before the bus check is requested, so that a test for an empty
  // list no longer counts it.
  if (it != _lstAllTourists.end()) _lstAllTourists.erase(it);
  _inList = false;
  if (MsgType::APPLY_CHECKING_JOIN_BUS) MsgType::APPLY_CHECKING_JOIN_BUS();
  TouristBase::OnDestroy();
}

// The poorest go; objects already gone are skipped.
void Tourist::DestoryRedundant() {
  if (static_cast<int>(_lstAllTourists.size()) <= MAX_TOURIST_KEEP) return;
  // A copy is sorted, which leaves the shared list in its order and free to shrink as visitors are
  // destroyed.
  std::vector<eng::Ref<Tourist>> byMoney = _lstAllTourists;
  std::stable_sort(byMoney.begin(), byMoney.end(), [](const eng::Ref<Tourist>& a, const eng::Ref<Tourist>& b) {
    return (a ? a->money() : 0) < (b ? b->money() : 0);
  });
  // If the limit were 20, a list of 23 would give up the first 3 of the sorted copy. Objects
  // already gone sort as having 0 money and use up places among those 3.
  const size_t cnt = byMoney.size() - MAX_TOURIST_KEEP;
  for (size_t i = 0; i < cnt; ++i)
    if (Tourist* t = byMoney[i].get()) eng::Destroy(t->gameObject());
}

void Tourist::Checking2JoinBus(bool sureAllLeaved) {
  // A caller that knows everyone has left passes true, which skips the list test but not the one
  // for the idle game.
  if (!sureAllLeaved && !_lstAllTourists.empty()) return;
  if (GamingCenter::typeGame() != GameType::IDLE) return;
  if (BusGameManager::gameLv < 3) {
    if (GuideManager* guide = GuideManager::inst.get()) guide->ApplyGuide2Bus(true);
  } else {
    Screens::Open(WindowId::MORE_TOURIST_ASK);
  }
}

ENG_REGISTER_COMPONENT(Tourist);
