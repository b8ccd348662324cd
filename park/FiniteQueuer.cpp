/*
 * Keeps a gate's queue as two parallel lists: the holder at index i stands at `_arrPos[i]`. Remove
 * shifts the later holders forward, so FetchPos must be asked again to learn a new place.
 * `_time2Unlock` spaces out newcomers only through isBusy; Append itself checks just for a free
 * place.
 */
#include "park/FiniteQueuer.h"

#include "platform/core/Random.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void FiniteQueuer::Awake() {
  _lstApplyers.clear();
  if (_arrPos.empty()) CollectPlaces(transform());
  _lstApplyers.reserve(_arrPos.size());
}

// The queue object itself is place 0, then every transform below it, hidden ones too, depth first.
void FiniteQueuer::CollectPlaces(eng::Transform* t) {
  _arrPos.emplace_back(t);
  for (eng::Transform* child : t->children()) CollectPlaces(child);
}

void FiniteQueuer::OnDestroy() { _lstApplyers.clear(); }

int FiniteQueuer::IndexOf(const eng::GameObject* obj) const {
  for (size_t i = 0; i < _lstApplyers.size(); ++i)
    if (_lstApplyers[i].get() == obj) return static_cast<int>(i);
  return -1;
}

bool FiniteQueuer::Append(eng::GameObject* obj) {
  // Tested before the duplicate check, so a full queue answers false even for an object already in
  // it.
  if (cntHolders() >= cntPlaces()) return false;
  if (IndexOf(obj) < 0) _lstApplyers.emplace_back(obj);
  _time2Unlock = eng::Time::time + eng::Random::Range(1.0f, 3.0f);
  return true;
}

eng::Transform* FiniteQueuer::FetchPos(const eng::GameObject* obj) const {
  const int i = obj ? IndexOf(obj) : -1;
  return i < 0 || i >= cntPlaces() ? nullptr : _arrPos[static_cast<size_t>(i)].get();
}

void FiniteQueuer::Remove(const eng::GameObject* obj) {
  const int i = IndexOf(obj);
  if (i >= 0) _lstApplyers.erase(_lstApplyers.begin() + i);
  // With 5 places, a queue left with 4 holders closes for 3 s, while one left with 3 keeps its
  // earlier unlock time.
  if (_lstApplyers.empty())
    _time2Unlock = DELAY_EMPTY;
  else if (cntHolders() >= cntPlaces() - 1)
    _time2Unlock = eng::Time::time + DELAY_FULL;
}

bool FiniteQueuer::isBusy() const { return eng::Time::time < _time2Unlock || cntHolders() >= cntPlaces(); }

ENG_REGISTER_COMPONENT(FiniteQueuer);
