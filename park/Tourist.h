#pragma once
// A paying visitor. Outside it waits, queues at the entrance and pays; inside it queues for rides,
// pays and rides them one after another until nothing it has not done is priced below its money;
// then it leaves, and at the camp its leftover money goes to the robot. Its progress and money
// are its record in the park model, so visitors survive a restart. The tree decides when to do
// what; this class keeps the state and offers the steps.
#include <memory>
#include <vector>

#include "park/TouristBase.h"
#include "park/TouristData.h"

class FiniteQueuer;
class Rides;
class TicketGate;

class Tourist : public TouristBase {
 public:
  static constexpr int TOUR_ALL_MARK = 63;  // the entrance and the five ride indices
  // Spending money of a new visitor; set by the park manager from the bus level.
  static inline int cntMoneyInit = 10;

  template <class F>
  static void Reflect(F& f) {
    TouristBase::Reflect(f);
  }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // `data` null: a new record with cntMoneyInit money.
  void Init(std::shared_ptr<TouristData> data);

  int money() const { return _dataTour ? _dataTour->money : 0; }
  int markToured() const { return _dataTour ? _dataTour->markToured : 0; }
  const std::shared_ptr<TouristData>& dataTour() const { return _dataTour; }
  bool HasToured(int idxRides) const { return (markToured() >> idxRides) & 1; }
  bool hasJoinPark() const { return markToured() > 0; }
  bool hasEnterPark() const { return _hasEnterPark; }
  bool hasLeavedPark() const { return _hasLeavedPark; }
  bool hasTourAll() const;
  bool isEnjoyRides() const;
  Rides* ridesDesired() const;
  bool isDesiredGate(const TicketGate* gate) const;

  // Queues at the ride's first free gate; callers pass a ride with a free gate this frame.
  void TourRides(Rides* rides);
  void CutTicket(int price);
  void EnjoyIn();
  void KickOut();
  // A seat carries the visitor now: its agent rests until it stands up again.
  void TakeSeat();
  void Toured();
  // Hands the leftover money to the robot; the record is left as it is.
  void Squeezed();

  // The queue it stands in, or null; set only by the visitor itself.
  FiniteQueuer* queue() const;
  bool hasTicketChecked = false;

  // Every live visitor, in order of creation.
  static const std::vector<eng::Ref<Tourist>>& lstAllTourists() { return _lstAllTourists; }
  // Leaves the 50 richest visitors when more are alive.
  static void DestoryRedundant();
  static constexpr int MAX_TOURIST_KEEP = 50;
  // When the park has emptied (or `sureAllLeaved`), asks the player to drive the bus again.
  static void Checking2JoinBus(bool sureAllLeaved);

 private:
  void LeavePark();
  void StandUp();
  void LeaveQueue();

  static inline std::vector<eng::Ref<Tourist>> _lstAllTourists;

  std::shared_ptr<TouristData> _dataTour;
  eng::Ref<Rides> _ridesDesired;
  eng::Ref<FiniteQueuer> _queue;
  eng::Ref<TicketGate> _curGate2CheckIn;
  bool _hasLeavedPark = false;
  bool _hasEnterPark = false;
  bool _inList = false;
  float _time2EndEnjoy = -1;
  float _time2PlayEmoji = 0;
};
