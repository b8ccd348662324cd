#pragma once
// The avatar's investing object, shown only while the avatar stands still. Standing on a money
// unlocker it pays park money in at `_pps` per second, a payment never taking longer than
// `_maxPayDuration`; notes fly from the avatar with the money gun. Walking off keeps what was paid.
#include <cstdint>

#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

class IInvestment;
class MoneyGun;

class ParkCFO : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_pps", &ParkCFO::_pps).Add("_maxPayDuration", &ParkCFO::_maxPayDuration);
  }

  void Awake() override;
  void OnDisable() override;
  void OnTriggerEnter(eng::Collider& other) override;
  void OnTriggerExit(eng::Collider& other) override;

  // Starts paying into the IInvestment on `obj` (any running payment stops first).
  void Invest(eng::GameObject* obj);
  void StopInvest();
  // One step of the payment: `value` money of it has been paid so far.
  void ChangeCost(int value);

  bool isPaying() const { return _tlPay.IsActive(); }
  IInvestment* investment() const;
  eng::GameObject* objInvest2() const { return _objInvest2.get(); }
  int32_t cost() const { return _cost; }

  float _pps = 100;
  float _maxPayDuration = 2;

 private:
  void OnInvestComplete();

  eng::Tween _tlPay;
  eng::Ref<eng::Component> _investment;  // the IInvestment being paid, or none
  eng::Ref<eng::GameObject> _objInvest2;
  int32_t _cost = 0;
  eng::Ref<MoneyGun> _moneyGun;
};
