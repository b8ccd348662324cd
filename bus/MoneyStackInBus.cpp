/*
 * Shows a stack of notes one by one, lets physics scatter it in a crash and rebuilds it on a
 * refit. Awake records the notes from lowest to highest together with their places, and the later
 * steps rely on that order. Reveal hides the notes and restarts the timer that Update runs down.
 * The static crash and refit calls reach the stacks through a shared list, which Awake joins and
 * OnDestroy leaves.
 */
#include "bus/MoneyStackInBus.h"

#include <algorithm>

#include "bus/BusGameManager.h"
#include "core/ZellListExtend.h"
#include "platform/anim/Ease.h"
#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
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
  // Sorting by world height makes index 0 the lowest note; notes at equal height keep their
  // hierarchy order.
  std::stable_sort(_arrMoneys.begin(), _arrMoneys.end(), [](const auto& a, const auto& b) {
    return a->transform()->position().y < b->transform()->position().y;
  });
  // The parent at this moment counts as the stack's bus. A stack without a parent has no home, so
  // Restack leaves it alone.
  eng::Transform* parent = transform()->parent();
  _home = parent ? parent->gameObject() : nullptr;
  _homePose = LocalPose(gameObject());
  _notePoses.clear();
  // Taken after the sort, so that pose i belongs to note i.
  for (auto& note : _arrMoneys) _notePoses.push_back(LocalPose(note.get()));
}

MoneyStackInBus::Pose MoneyStackInBus::LocalPose(const eng::GameObject* obj) {
  return obj ? Pose{obj->transform()->localPosition(), obj->transform()->localRotation()} : Pose{};
}

void MoneyStackInBus::Start() { Reveal(); }

void MoneyStackInBus::Reveal() {
  if (_arrMoneys.empty()) return;
  for (auto& note : _arrMoneys)
    if (note) note->SetActive(false);
  _revealSeconds = eng::Random::Range(0.8f, 1.5f);
  _revealElapsed = 0;
  _shown = -1;
  _revealing = true;
  _revealFrame = eng::Time::frameCount;
}

void MoneyStackInBus::Update() {
  if (!_revealing || eng::Time::frameCount == _revealFrame) return;  // its time runs from the next frame
  _revealElapsed += eng::Time::deltaTime;
  // At least 0 here, because Reveal never starts on an empty stack; the clamp below needs that.
  const int last = static_cast<int>(_arrMoneys.size()) - 1;
  const float share = _revealSeconds > 0 ? std::min(_revealElapsed / _revealSeconds, 1.f) : 1.f;
  // The small addend keeps rounding from holding back a note that is just due. With 11 notes at
  // half time, OutQuad gives 0.75, 0.75 * 10 is 7.5, and notes 0 to 7 are showing.
  const int reached =
      share >= 1 ? last
                 : std::clamp(static_cast<int>(eng::Evaluate(eng::Ease::OutQuad, share) * last + 1e-4f), 0, last);
  while (_shown < reached) ShowNote(++_shown);
  _revealing = share < 1;
}

void MoneyStackInBus::ShowNote(int idx) {
  if (idx < 0 || idx >= static_cast<int>(_arrMoneys.size())) return;
  if (eng::GameObject* note = _arrMoneys[static_cast<size_t>(idx)].get()) note->SetActive(true);
}

void MoneyStackInBus::OnDestroy() { ZellListExtend::RemoveSole(_lstStacks, eng::Ref<MoneyStackInBus>(this)); }

void MoneyStackInBus::FallApart() {
  // Off the bus but into the level, so the scattered notes go with the level instead of lying
  // about (awake bodies, every one) for the rest of the run.
  const BusGameManager* manager = BusGameManager::inst.get();
  eng::GameObject* level = manager ? manager->objLv() : nullptr;
  // With no manager or level the stack is left without a parent.
  transform()->SetParent(level ? level->transform() : nullptr);
  std::vector<eng::Collider*> colliders;
  gameObject()->GetComponentsInChildren(colliders, true);
  for (eng::Collider* c : colliders) c->SetEnabled(true);
  std::vector<eng::Rigidbody*> bodies;
  gameObject()->GetComponentsInChildren(bodies, true);
  for (eng::Rigidbody* rb : bodies) rb->SetKinematic(false);
}

// The notes stop where they lie and go back, switched off and held still, to their places.
void MoneyStackInBus::Restack() {
  eng::GameObject* home = _home.get();
  if (!home) return;
  transform()->SetParent(home->transform(), false);
  transform()->SetLocalPosition(_homePose.position);
  transform()->SetLocalRotation(_homePose.rotation);
  for (size_t i = 0; i < _arrMoneys.size(); ++i) {
    eng::GameObject* note = _arrMoneys[i].get();
    if (!note) continue;
    // The body is stopped and made kinematic before its pose is restored, so leftover speed or
    // gravity does not carry the note off again.
    if (auto* rb = note->GetComponent<eng::Rigidbody>()) {
      rb->SetVelocity(eng::Vec3(0));
      rb->SetAngularVelocity(eng::Vec3(0));
      rb->SetKinematic(true);
    }
    if (auto* c = note->GetComponent<eng::Collider>()) c->SetEnabled(false);
    note->transform()->SetLocalPosition(_notePoses[i].position);
    note->transform()->SetLocalRotation(_notePoses[i].rotation);
  }
  Reveal();
}

// Compares the recorded home, not the current parent, because FallApart has moved a scattered
// stack out of its bus.
void MoneyStackInBus::OnBusRefit(const eng::GameObject* bus) {
  for (size_t i = 0; i < _lstStacks.size(); ++i)
    if (MoneyStackInBus* s = _lstStacks[i].get(); s && bus && s->_home.get() == bus) s->Restack();
}

void MoneyStackInBus::OnBusCrash() {
  for (size_t i = 0; i < _lstStacks.size(); ++i)
    if (MoneyStackInBus* s = _lstStacks[i].get(); s && s->gameObject()->activeInHierarchy()) s->FallApart();
}

ENG_REGISTER_COMPONENT(MoneyStackInBus);
