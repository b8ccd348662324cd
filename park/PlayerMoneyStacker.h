#pragma once
// The stack the avatar carries: the park money.
#include "core/DelegateDef.h"
#include "park/MoneyStacker.h"

class BusParkModel;

class PlayerMoneyStacker : public MoneyStacker {
 public:
  template <class F>
  static void Reflect(F& f) {
    MoneyStacker::Reflect(f);
  }

  int curMoney() const override;

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnMoneyChange(int delta);

  BusParkModel* _model = nullptr;  // the run's model, which outlives every component
};
