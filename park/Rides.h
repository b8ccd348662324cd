#pragma once
// One attraction, or the park's entrance (index 0, no ride time: passing it is entering the
// park). Its index is the bit of a visitor's toured mask that marks it done.
#include <vector>

#include "park/RidesType.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class RidesSeator;
class TicketGate;
class Tourist;

class Rides : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("idx", &Rides::idx)
        .Add("dur4Enjoy", &Rides::dur4Enjoy)
        .Add("tfEnter", &Rides::tfEnter)
        .Add("tfExit", &Rides::tfExit)
        .Add("ridesType", &Rides::ridesType)
        .Add("_arrTicketGates", &Rides::_arrTicketGates)
        .Add("_seator", &Rides::_seator)
        .Add("_ticketPrice", &Rides::_ticketPrice);
  }

  void Start() override;

  int ticketPrice() const { return _ticketPrice; }
  bool HasFreePosInGates() const;
  bool CanJoinIn(const Tourist* tourist) const;
  // The first free gate in priority order, or null.
  TicketGate* ApplyJoinIn() const;
  void ApplyEnjoy(Tourist* tourist);
  const std::vector<eng::Ref<TicketGate>>& gates() const { return _arrTicketGates; }
  RidesSeator* seator() const;

  int idx = 0;
  float dur4Enjoy = 0;
  eng::Ref<eng::Transform> tfEnter;
  eng::Ref<eng::Transform> tfExit;
  RidesType ridesType = RidesType::NONE;  // for content and tools only

 private:
  std::vector<eng::Ref<TicketGate>> _arrTicketGates;
  eng::Ref<RidesSeator> _seator;
  int _ticketPrice = 0;
};
