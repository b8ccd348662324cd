/*
 * Links a ride's queue, checker and money hub. Init must run before visitors are checked, as it
 * sets the price and hooks OnTicketChecked to the checker, which then calls it for each visitor
 * let through.
 */
#include "park/TicketGate.h"

#include "park/FiniteQueuer.h"
#include "park/MoneyItem.h"
#include "park/MoneyMatrix.h"
#include "park/TicketChecker.h"
#include "park/Tourist.h"
#include "platform/core/Reflect.h"

void TicketGate::Init(int idxRides, int price) {
  _idxRides2 = idxRides;
  _ticketPrice = price;
  if (TicketChecker* checker = _checker.get())
    checker->Init(this, calleeGameObject2Void::Of(this, &TicketGate::OnTicketChecked));
}

FiniteQueuer* TicketGate::queue() const { return _queue.get(); }
TicketChecker* TicketGate::checker() const { return _checker.get(); }
MoneyMatrix* TicketGate::moneyHub() const { return _moneyHub.get(); }

bool TicketGate::isBusy() const {
  // A gate without a queue counts as busy, so isFree never offers it.
  const FiniteQueuer* q = _queue.get();
  return !q || q->isBusy();
}

bool TicketGate::isFree() const { return gameObject()->activeInHierarchy() && !isClosed && !isBusy(); }

void TicketGate::OnTicketChecked(eng::GameObject* obj) {
  if (!obj) return;
  if (Tourist* tourist = obj->GetComponent<Tourist>()) tourist->CutTicket(_ticketPrice);
  MoneyMatrix* hub = _moneyHub.get();
  if (!hub || _ticketPrice < MoneyItem::MONEY_VALUE) return;
  const eng::Vec3 from = obj->transform()->position() + eng::Vec3(0, 1, 0);
  // Whole division: with notes of 5, a price of 12 sends two notes to the hub, though CutTicket
  // was given the full 12.
  for (int i = 0; i < _ticketPrice / MoneyItem::MONEY_VALUE; ++i) hub->AddMoney(from);
}

ENG_REGISTER_COMPONENT(TicketGate);
