#pragma once
// The trigger volume in front of a gate. While a conductor is on duty it lets through one visitor
// per pause: the visitor that queued for this gate and walks in is checked, and the checker
// switches its own collider off until the pause is over (switching it on again reports whoever
// stands inside it by then). A visitor already standing in it when it picks this gate is checked
// too: the checker keeps who is inside.
#include <vector>
#include "core/DelegateDef.h"
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class TicketGate;

class TicketChecker : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_secCooldown", &TicketChecker::_secCooldown);
  }

  // The gate's handler runs before any handler added earlier (a conductor's seat).
  void Init(TicketGate* gate, const calleeGameObject2Void& callee);
  void OnDuty(float secCD);
  void OffDuty() { _closed = true; }
  void Cooldown();

  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;
  void Update() override;
  void OnDestroy() override;

  bool closed() const { return _closed; }
  bool isCooling() const { return _isCooling; }
  TicketGate* gateBelong2() const;

  float _secCooldown = 1;
  // Called for every checked visitor with its object.
  calleeGameObject2Void OnTicketChecked;

 private:
  void WakeUp();
  void SetColliderOn(bool on);
  bool TryCheck(eng::GameObject* obj);

  bool _closed = true;
  eng::Ref<TicketGate> _gateBelong2;
  bool _isCooling = false;
  int _timerWake = 0;
  std::vector<eng::Ref<eng::GameObject>> _inside;  // visitors in the volume, not (yet) checked
};
