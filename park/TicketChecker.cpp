#include "park/TicketChecker.h"

#include "core/ZellTags.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UITimers.h"

void TicketChecker::Init(TicketGate* gate, const calleeGameObject2Void& callee) {
  _gateBelong2 = gate;
  calleeGameObject2Void ordered = callee;
  ordered += OnTicketChecked;
  OnTicketChecked = ordered;
}

TicketGate* TicketChecker::gateBelong2() const { return _gateBelong2.get(); }

void TicketChecker::OnDuty(float secCD) {
  _secCooldown = secCD;
  _closed = false;
  Cooldown();
}

void TicketChecker::Cooldown() {
  _isCooling = true;
  SetColliderOn(false);
  eng::UITimers::Remove(_timerWake);
  _timerWake = eng::UITimers::CallLater(_secCooldown, [this] { WakeUp(); }, this);
}

void TicketChecker::WakeUp() {
  _timerWake = 0;
  _isCooling = false;
  SetColliderOn(true);
}

void TicketChecker::SetColliderOn(bool on) {
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(on);
}

void TicketChecker::OnTriggerEnter(eng::Collider& other) {
  if (_closed || _isCooling) return;
  eng::GameObject* obj = other.gameObject();
  if (!obj->CompareTag(ZellTags::Tourist)) return;
  const Tourist* tourist = obj->GetComponent<Tourist>();
  if (!tourist || !tourist->isDesiredGate(_gateBelong2.get())) return;  // queued for another gate
  Cooldown();
  OnTicketChecked(obj);
}

void TicketChecker::OnDestroy() {
  OnTicketChecked.Clear();
  eng::UITimers::Remove(_timerWake);
  _timerWake = 0;
}

ENG_REGISTER_COMPONENT(TicketChecker);
