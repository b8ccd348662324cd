#pragma once
// A gate's queue of fixed places, place 0 at the checker. Entry i of the holders stands at place i;
// when someone leaves, the ones behind move up. After each newcomer the queue takes nobody for
// 1–3 s, after someone leaves a nearly full queue for 3 s, and an empty queue is open at once.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

class FiniteQueuer : public eng::Component {
 public:
  static constexpr float DELAY_EMPTY = 0.0f;
  static constexpr float DELAY_FULL = 3.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_arrPos", &FiniteQueuer::_arrPos);
  }

  void Awake() override;
  void OnDestroy() override;

  // False when every place is taken; an object already queued is not added twice.
  bool Append(eng::GameObject* obj);
  // The place `obj` stands at, or null when it is not queued.
  eng::Transform* FetchPos(const eng::GameObject* obj) const;
  void Remove(const eng::GameObject* obj);

  int CntFree() const { return cntPlaces() - cntHolders(); }
  bool isBusy() const;
  int cntPlaces() const { return static_cast<int>(_arrPos.size()); }
  int cntHolders() const { return static_cast<int>(_lstApplyers.size()); }
  float time2Unlock() const { return _time2Unlock; }

  std::vector<eng::Ref<eng::Transform>> _arrPos;

 private:
  int IndexOf(const eng::GameObject* obj) const;
  void CollectPlaces(eng::Transform* t);

  std::vector<eng::Ref<eng::GameObject>> _lstApplyers;
  float _time2Unlock = 0;
};
