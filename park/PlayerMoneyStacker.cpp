/*
 * Ties the avatar's stack to the park model's money: each money change message has the stack
 * validated again, and curMoney supplies the total, or 0 before Awake.
 */
#include "park/PlayerMoneyStacker.h"

#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "platform/core/Reflect.h"

int PlayerMoneyStacker::curMoney() const { return _model ? _model->money() : 0; }

void PlayerMoneyStacker::Awake() {
  _model = BusParkModel::inst();
  // Removing first keeps a repeated Awake from subscribing twice.
  MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &PlayerMoneyStacker::OnMoneyChange);
  MsgType::MONEY_CHANGE += calleeInt2Void::Of(this, &PlayerMoneyStacker::OnMoneyChange);
}

void PlayerMoneyStacker::OnDestroy() {
  MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &PlayerMoneyStacker::OnMoneyChange);
}

void PlayerMoneyStacker::OnMoneyChange(int) { ValidateMoney2Stack(); }

ENG_REGISTER_COMPONENT(PlayerMoneyStacker);
