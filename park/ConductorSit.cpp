/*
 * Ties one conductor to the gate's checker: a tagged collider entering puts it on duty, its exit
 * or disappearance takes it off. While it is on duty, the checker's OnTicketChecked event comes
 * back here and makes the conductor play its cut animation. `_hasConductor`, not the reference,
 * marks the seat as taken, so Update can still notice a destroyed conductor and clear up after it.
 */
#include "park/ConductorSit.h"

#include "core/ZellTags.h"
#include "park/Conductor.h"
#include "park/TicketChecker.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

Conductor* ConductorSit::conductor() const { return _conductor.get(); }
TicketChecker* ConductorSit::checker() const { return _checker.get(); }

void ConductorSit::OnDuty(Conductor* conductor) {
  if (!conductor) return;
  _conductor = conductor;
  _hasConductor = true;
  TicketChecker* checker = _checker.get();
  if (checker) checker->OnDuty(conductor->data().itvWorking);
  conductor->Move2Sit(transform());
  if (!checker) return;
  const auto cut = calleeGameObject2Void::Of(this, &ConductorSit::OnTicketCut);
  // Unsubscribing first keeps a repeated OnDuty from adding a second handler, which would trigger
  // the cut twice per ticket.
  checker->OnTicketChecked -= cut;
  checker->OnTicketChecked += cut;
}

void ConductorSit::LeaveDuty() {
  // LeaveSit needs the reference, so it comes before the Reset.
  if (Conductor* c = _conductor.get()) c->LeaveSit(transform());
  _conductor.Reset();
  _hasConductor = false;
  if (TicketChecker* checker = _checker.get()) {
    checker->OffDuty();
    checker->OnTicketChecked -= calleeGameObject2Void::Of(this, &ConductorSit::OnTicketCut);
  }
}

void ConductorSit::OnTriggerEnter(eng::Collider& other) {
  if (_hasConductor || !other.CompareTag(ZellTags::Conductor)) return;
  if (Conductor* c = other.gameObject()->GetComponent<Conductor>()) OnDuty(c);
}

void ConductorSit::OnTriggerExit(eng::Collider& other) {
  // Only the seated conductor's own object ends the duty; another one passing through changes
  // nothing.
  if (_hasConductor && other.gameObject() == (_conductor ? _conductor->gameObject() : nullptr)) LeaveDuty();
}

// A conductor hidden or destroyed sends no exit; the seat frees itself within a frame.
void ConductorSit::Update() {
  if (!_hasConductor) return;
  const Conductor* c = _conductor.get();
  if (!c || !c->gameObject()->activeInHierarchy()) LeaveDuty();
}

void ConductorSit::OnDestroy() {
  if (TicketChecker* checker = _checker.get())
    checker->OnTicketChecked -= calleeGameObject2Void::Of(this, &ConductorSit::OnTicketCut);
}

void ConductorSit::OnTicketCut(eng::GameObject*) {
  if (Conductor* c = _conductor.get()) c->PlayCutTicket();
}

ENG_REGISTER_COMPONENT(ConductorSit);
