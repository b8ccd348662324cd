#pragma once
// The stack the robot collector carries: the robot's money, handed to the player in one go.
#include "core/DelegateDef.h"
#include "park/MoneyStacker.h"

class BusParkModel;
class MoneyItem;

class RobotMoneyStacker : public MoneyStacker {
 public:
  template <class F>
  static void Reflect(F& f) {
    MoneyStacker::Reflect(f);
  }

  int curMoney() const override;
  // Every shown note flies to `tlFly2`, together carrying all the robot's money; the robot is
  // left with none.
  void Suck2Player(eng::Transform* tlFly2);

  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRobotMoneyChange(int delta);

  BusParkModel* _model = nullptr;      // the run's model, which outlives every component
  std::vector<MoneyItem*> _lstFlying;  // reused for each hand-over
};
