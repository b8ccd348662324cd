#include "bus/MoneyStackInBus.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "core/TweenTraverser.h"
#include "core/ZellListExtend.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace {
void CollectBelow(eng::Transform* t, std::vector<eng::Ref<eng::GameObject>>& out) {
  for (eng::Transform* child : t->children()) {
    out.emplace_back(child->gameObject());
    CollectBelow(child, out);
  }
}
}  // namespace

void MoneyStackInBus::Awake() {
  ZellListExtend::AddSole(_lstStacks, eng::Ref<MoneyStackInBus>(this));
  _arrMoneys.clear();
  CollectBelow(transform(), _arrMoneys);
  std::stable_sort(_arrMoneys.begin(), _arrMoneys.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
}

void MoneyStackInBus::Start() {
  if (_arrMoneys.empty()) return;
  for (auto& note : _arrMoneys)
    if (note) note->SetActive(false);
  _traverser = TweenTraverser::To(0, static_cast<int>(_arrMoneys.size()) - 1, eng::Random::Range(0.8f, 1.5f),
                                  calleeInt2Void::Of(this, &MoneyStackInBus::ShowNote), eng::Ease::OutQuad);
}

void MoneyStackInBus::ShowNote(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_arrMoneys.size())) return;
  if (eng::GameObject* note = _arrMoneys[static_cast<size_t>(idx)].get()) note->SetActive(true);
}

void MoneyStackInBus::OnDestroy() {
  if (_traverser) _traverser->Kill();
  ZellListExtend::RemoveSole(_lstStacks, eng::Ref<MoneyStackInBus>(this));
}

void MoneyStackInBus::FallApart() {
  // Off the bus but into the level, so the scattered notes go with the level instead of lying
  // about (awake bodies, every one) for the rest of the run.
  const BusGameManager* manager = BusGameManager::inst.get();
  eng::GameObject* level = manager ? manager->objLv() : nullptr;
  transform()->SetParent(level ? level->transform() : nullptr);
  std::vector<eng::Collider*> colliders;
  gameObject()->GetComponentsInChildren(colliders, true);
  for (eng::Collider* c : colliders) c->SetEnabled(true);
  std::vector<eng::Rigidbody*> bodies;
  gameObject()->GetComponentsInChildren(bodies, true);
  for (eng::Rigidbody* rb : bodies) rb->SetKinematic(false);
}

void MoneyStackInBus::OnBusCrash() {
  for (size_t i = 0; i < _lstStacks.size(); ++i)
    if (MoneyStackInBus* s = _lstStacks[i].get(); s && s->gameObject()->activeInHierarchy()) s->FallApart();
}

ENG_REGISTER_COMPONENT(MoneyStackInBus);
