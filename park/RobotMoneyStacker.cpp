#include "park/RobotMoneyStacker.h"

#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/MoneyItem.h"
#include "platform/core/Reflect.h"

int RobotMoneyStacker::curMoney() const { return _model ? _model->moneyInRobot() : 0; }

void RobotMoneyStacker::Awake() {
  _model = BusParkModel::inst();
  MsgType::ROBOT_MONEY_CHANGE -= calleeInt2Void::Of(this, &RobotMoneyStacker::OnRobotMoneyChange);
  MsgType::ROBOT_MONEY_CHANGE += calleeInt2Void::Of(this, &RobotMoneyStacker::OnRobotMoneyChange);
}

void RobotMoneyStacker::OnDestroy() {
  MsgType::ROBOT_MONEY_CHANGE -= calleeInt2Void::Of(this, &RobotMoneyStacker::OnRobotMoneyChange);
}

void RobotMoneyStacker::OnRobotMoneyChange(int) { ValidateMoney2Stack(); }

void RobotMoneyStacker::Suck2Player(eng::Transform* tlFly2) {
  if (count() == 0 || !_model) return;
  _lstFlying.clear();
  for (int i = 0; i < count(); ++i)
    if (auto* note = dynamic_cast<MoneyItem*>(ItemAt(i))) _lstFlying.push_back(note);
  // The notes carry all the robot's money, shown or not; it leaves the robot and enters the
  // flight in one write, and the emptied stack is not straightened.
  MoneyItem::BatchBeSucked(_lstFlying, _model->moneyInRobot(), tlFly2);
  ClearItems();
  _model->FlyMoneyFromRobot();
  _lstFlying.clear();
}

ENG_REGISTER_COMPONENT(RobotMoneyStacker);
