#include "park/TicketChecker.h"

#include "core/ZellTags.h"
#include "park/TicketGate.h"
#include "park/Tourist.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/ui/UITimers.h"

void TicketChecker::Init(TicketGate* gate, const calleeGameObject2Void& callee) {
  _gateBelong2 = gate;
  _inside.reserve(8);  // visitors standing in the checker's volume: no growth while the park plays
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
  _timerWake = eng::UITimers::CallLater(
      _secCooldown, [this] { WakeUp(); }, this);
}

void TicketChecker::WakeUp() {
  _timerWake = 0;
  _isCooling = false;
  SetColliderOn(true);
}

// Switched off, the volume reports no exits; switched on, it reports everyone inside again.
void TicketChecker::SetColliderOn(bool on) {
  if (!on) _inside.clear();
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(on);
}

bool TicketChecker::TryCheck(eng::GameObject* obj) {
  if (_closed || _isCooling) return false;
  const Tourist* tourist = obj->GetComponent<Tourist>();
  if (!tourist || !tourist->isDesiredGate(_gateBelong2.get())) return false;  // queued for another gate
  Cooldown();
  OnTicketChecked(obj);
  return true;
}

void TicketChecker::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (!obj->CompareTag(ZellTags::Tourist) || TryCheck(obj)) return;
  for (const auto& in : _inside)
    if (in.get() == obj) return;
  _inside.emplace_back(obj);
}

void TicketChecker::OnTriggerExit(eng::Collider& other) {
  std::erase_if(_inside, [&](const auto& in) { return !in || in.get() == other.gameObject(); });
}

// Someone who stood here queued for another gate may have picked this one since.
void TicketChecker::Update() {
  if (_closed || _isCooling) return;
  for (const auto& in : _inside)
    if (eng::GameObject* obj = in.get(); obj && TryCheck(obj)) return;  // checking cleared the list
}

void TicketChecker::OnDestroy() {
  OnTicketChecked.Clear();
  _inside.clear();
  eng::UITimers::Remove(_timerWake);
  _timerWake = 0;
}

ENG_REGISTER_COMPONENT(TicketChecker);
