/*
 * Shows the park's money as a number that rolls to each new total. A MONEY_CHANGE message makes it
 * read the total from BusParkModel and start or restart one tween, whose updates write the text.
 * Release undoes the tween, the list entry and the subscription.
 */
#include "ui/UIDollarCom.h"

#include <algorithm>
#include <string>

#include "core/MsgType.h"
#include "park/BusParkModel.h"

UIDollarCom::~UIDollarCom() { Release(); }

void UIDollarCom::OnConstruct() {
  gpPos = GetChild<eng::UIShape>("gpPos");
  if (std::find(lstDiamondCom.begin(), lstDiamondCom.end(), this) == lstDiamondCom.end()) lstDiamondCom.push_back(this);
  MsgType::MONEY_CHANGE += calleeInt2Void::Of(this, &UIDollarCom::OnCoinChange);
  _listening = true;
  _curCoin = BusParkModel::inst()->money();
  ShowValue(_curCoin);
}

void UIDollarCom::Dispose() {
  Release();
  UILabelText::Dispose();
}

void UIDollarCom::Release() {
  // The tween's callbacks capture `this`, so it has to be killed before the counter goes.
  if (_twCoin) _twCoin->Kill();
  _twCoin.reset();
  std::erase(lstDiamondCom, this);
  if (!_listening) return;
  MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &UIDollarCom::OnCoinChange);
  _listening = false;
}

void UIDollarCom::ShowValue(int value) { SetText(std::to_string(value)); }

void UIDollarCom::OnCoinChange(int) {
  // With 100 shown and a new total of 130 it rolls 100 to 130; if 150 arrives midway, the text
  // jumps to 130 and rolls to 150.
  _twValue = _curCoin;
  ShowValue(_twValue);
  _curCoin = BusParkModel::inst()->money();
  // A roll still running starts again from here; a new one is made only after a roll has ended.
  if (_twCoin && !_twCoin->killed()) {
    _twCoin->from = _twCoin->value = eng::Vec4{static_cast<float>(_twValue), 0, 0, 0};
    _twCoin->to = eng::Vec4{static_cast<float>(_curCoin), 0, 0, 0};
    _twCoin->elapsed = 0;
    return;
  }
  _twCoin = eng::UITween::To(static_cast<float>(_twValue), static_cast<float>(_curCoin), ROLL_TIME);
  _twCoin->SetEase(eng::Ease::Linear).SetTarget(this);
  _twCoin->OnUpdate([this](const eng::UITweener& t) {
    _twValue = static_cast<int>(std::lround(t.value.x));
    ShowValue(_twValue);
  });
  // The end value comes from the model as an int, because a float cannot hold every whole number
  // above 16,777,216.
  _twCoin->OnComplete([this] { ShowValue(BusParkModel::inst()->money()); });
}
