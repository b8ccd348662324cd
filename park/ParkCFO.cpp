/*
 * Pays park money into the investment the avatar stands on. Entering a tagged trigger starts an
 * integer tween, and each of its steps moves the newly paid part from the park balance to the
 * target. Completion, leaving the trigger and being disabled all end in StopInvest and a
 * SaveMoney, so what was already paid is stored.
 */
#include "park/ParkCFO.h"

#include <algorithm>

#include "core/SoundCache.h"
#include "core/VibrateUtil.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "park/IInvestment.h"
#include "park/MoneyGun.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"

void ParkCFO::Awake() { _moneyGun = gameObject()->GetComponent<MoneyGun>(); }

IInvestment* ParkCFO::investment() const { return dynamic_cast<IInvestment*>(_investment.get()); }

void ParkCFO::OnTriggerEnter(eng::Collider& other) {
  eng::GameObject* obj = other.gameObject();
  if (obj->CompareTag(ZellTags::Investment)) Invest(obj);
}

void ParkCFO::OnTriggerExit(eng::Collider& other) {
  // Leaving some other collider must not stop the running payment.
  if (!_objInvest2 || other.gameObject() != _objInvest2.get()) return;
  BusParkModel::inst()->SaveMoney();
  StopInvest();
}

// The avatar took a step: the investing object hides and what was paid so far stays paid.
void ParkCFO::OnDisable() {
  if (!_objInvest2 && !_tlPay.IsActive()) return;
  BusParkModel::inst()->SaveMoney();
  StopInvest();
}

void ParkCFO::StopInvest() {
  _tlPay.Kill();
  _investment.Reset();
  _objInvest2.Reset();
  if (MoneyGun* gun = _moneyGun.get()) gun->End();
}

void ParkCFO::Invest(eng::GameObject* obj) {
  StopInvest();
  IInvestment* target = obj ? obj->GetComponent<IInvestment>() : nullptr;
  if (!target) return;
  _objInvest2 = obj;
  _investment = dynamic_cast<eng::Component*>(target);
  if (MoneyGun* gun = _moneyGun.get()) gun->Init(obj->transform());
  // With 30 money and a gap of 50 it pays 30. A gap of −1, a target not set up, becomes 0 and
  // completes at once without a tween.
  const int amount = std::max(0, std::min(BusParkModel::inst()->money(), target->gap()));
  _cost = 0;
  if (amount == 0) {
    OnInvestComplete();
    return;
  }
  // At 100 per second, 50 money takes 0.5 s; 500 would take 5 s and is cut to the default 2 s.
  const float duration = _pps > 0 ? std::min(amount / _pps, _maxPayDuration) : _maxPayDuration;
  _tlPay = eng::Tween::Int(0, amount, duration, [this](int value) { ChangeCost(value); })
               .SetEase(eng::Ease::Linear)
               .SetTarget(gameObject())
               .OnComplete([this] { OnInvestComplete(); });
}

void ParkCFO::ChangeCost(int value) {
  // Negative while paying: going from 3 to 7 gives −4, which the balance receives as it is and the
  // target as +4.
  const int delta = _cost - value;
  if (delta == 0) return;  // a frame that moved no whole money
  _cost = value;
  BusParkModel::inst()->HFT(delta);
  if (IInvestment* target = investment()) target->BeInvested(-delta);
  // Must follow the balance change, since the gun reads the new balance to count its notes.
  if (MoneyGun* gun = _moneyGun.get()) gun->UpdateMoney();
  VibrateUtil::Play();
  SoundCache::Play(SoundCache::coin, 0.15f);
}

void ParkCFO::OnInvestComplete() {
  StopInvest();
  BusParkModel::inst()->SaveMoney();
}

ENG_REGISTER_COMPONENT(ParkCFO);
