#pragma once
// One money note, standing for 5 money. A note lies in a hub, stands in a stack or flies; every
// path ends with OnCycleSelf back in the "Money" pool. A note flying to a collector carries the
// money it books when it arrives; one destroyed on the way books it at once.
#include <span>

#include "park/IStackItem.h"
#include "platform/anim/Tween.h"
#include "platform/core/Transform.h"

class MoneyItem : public IStackItem {
 public:
  static constexpr int MONEY_VALUE = 5;
  static constexpr float MONEY_HEIGHT = 0.26f;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_time2Sucker", &MoneyItem::_time2Sucker);
  }

  float size() const override { return MONEY_HEIGHT; }
  void SyncPos(const eng::Vec3& position, const eng::Quat& rotation) override;

  // A collection flight: a burst away from the collector, then homing onto it; `value` is booked
  // as park money on arrival.
  void BeSucked(eng::Transform* tfSucker, int value);
  // Splits `totalValue` over the notes (note 0 takes the remainder) and sends them all to `tfFly2`.
  static void BatchBeSucked(std::span<MoneyItem* const> lstItems, int totalValue, eng::Transform* tfFly2);
  // An investment flight: one jump onto `tfTo`, then back to the pool. Books nothing.
  void Paying(eng::Transform* tfTo);
  void Paying(eng::Transform* tlFrom, eng::Transform* tlTo);
  // A jump in the parent's space (into a hub's slot); back to the pool on landing if asked.
  void DoLocalJump2(const eng::Vec3& to, bool recycleOnEnd);
  void OnCycleSelf();

  bool isFlying2Sucker() const { return _sucking; }
  int moneyValue() const { return _moneyValue; }

  void Update() override;
  void OnDestroy() override;

 private:
  void KillTweens();
  void OnBurstEnd();
  void OnReachSucker();
  void BookInFlight(bool announce);

  eng::Ref<eng::Transform> _tfSucker;
  int _moneyValue = 0;
  eng::Tween _tlMove, _tlRot;
  eng::Tween _sqJump;
  float _time2Sucker = 0.5f;
  float _timePassed = -1;
  bool _sucking = false;  // carrying money to a collector (burst or homing)
};
