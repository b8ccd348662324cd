#pragma once
// One way onto a ride: a queue, a checker and the hub where the ticket money lands. The ride
// tells the gate its index and price at start.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class FiniteQueuer;
class TicketChecker;
class MoneyMatrix;

class TicketGate : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("isClosed", &TicketGate::isClosed)
        .Add("_queue", &TicketGate::_queue)
        .Add("_checker", &TicketGate::_checker)
        .Add("_moneyHub", &TicketGate::_moneyHub);
  }

  void Init(int idxRides, int price);
  // The visitor pays; whole notes of the price land in the hub, a remainder below 5 does not.
  void OnTicketChecked(eng::GameObject* obj);

  FiniteQueuer* queue() const;
  TicketChecker* checker() const;
  MoneyMatrix* moneyHub() const;
  bool isBusy() const;
  // Active in the scene, open, and its queue takes newcomers.
  bool isFree() const;
  int idxRides() const { return _idxRides2; }
  int ticketPrice() const { return _ticketPrice; }

  // Starts open; nothing in the park closes it.
  bool isClosed = false;

 private:
  int _idxRides2 = 0;
  eng::Ref<FiniteQueuer> _queue;
  eng::Ref<TicketChecker> _checker;
  eng::Ref<MoneyMatrix> _moneyHub;
  int _ticketPrice = 0;
};
