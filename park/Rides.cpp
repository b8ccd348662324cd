/*
 * Links a ride's gates, price and seats: Start gives the gates the ride's index and price, the
 * join checks look for a free gate, and ApplyEnjoy hands the visitor to the seator.
 */
#include "park/Rides.h"

#include "park/RidesSeator.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "platform/core/Reflect.h"
#include "services/AnalysticsUtil.h"

void Rides::Start() {
  for (auto& gate : _arrTicketGates)
    if (TicketGate* g = gate.get()) g->Init(idx, _ticketPrice);
}

RidesSeator* Rides::seator() const { return _seator.get(); }

bool Rides::HasFreePosInGates() const { return ApplyJoinIn() != nullptr; }

bool Rides::CanJoinIn(const Tourist* tourist) const {
  // Exact money is enough: 5 pays a price of 5.
  return tourist && tourist->money() >= _ticketPrice && HasFreePosInGates();
}

// List order is the priority, and empty entries are skipped.
TicketGate* Rides::ApplyJoinIn() const {
  for (auto& gate : _arrTicketGates)
    if (TicketGate* g = gate.get(); g && g->isFree()) return g;
  return nullptr;
}

void Rides::ApplyEnjoy(Tourist* tourist) {
  if (RidesSeator* seator = _seator.get())
    seator->ApplySit(tourist);
  else
    AnalysticsUtil::CollectEvent("APPLY_SIT_3");
}

ENG_REGISTER_COMPONENT(Rides);
