#pragma once
// The seat at a gate: a conductor sitting in it opens the gate's checker, leaving it (or being
// hidden) closes the checker again. The seat's world UI, when there is one, is the player
// conductor's concern.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class Conductor;
class TicketChecker;

class ConductorSit : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_checker", &ConductorSit::_checker);
  }

  void OnDuty(Conductor* conductor);
  void LeaveDuty();

  void Update() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void OnDestroy() override;

  Conductor* conductor() const;
  TicketChecker* checker() const;
  bool hasConductor() const { return _hasConductor; }

 private:
  void OnTicketCut(eng::GameObject* obj);

  eng::Ref<TicketChecker> _checker;
  eng::Ref<Conductor> _conductor;
  bool _hasConductor = false;  // on duty, whether or not the conductor still exists
};
