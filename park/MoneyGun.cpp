/*
 * Turns falls in the park balance into flying notes. Init takes the balance as the starting count,
 * each UpdateMoney compares against it, and End drops the target so that later updates send
 * nothing.
 */
#include "park/MoneyGun.h"

#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "park/BusParkModel.h"
#include "park/MoneyItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

// Rounds up, so 11 money counts as 3 notes and 10 as 2; zero or a debt gives none.
int MoneyGun::NotesFor(int money) {
  return money > 0 ? (money + MoneyItem::MONEY_VALUE - 1) / MoneyItem::MONEY_VALUE : 0;
}

void MoneyGun::Init(eng::Transform* tfTgt) {
  _tfTgt = tfTgt;
  _cntMoney = NotesFor(BusParkModel::inst()->money());
}

void MoneyGun::UpdateMoney() {
  const int n = NotesFor(BusParkModel::inst()->money());
  eng::Transform* target = _tfTgt.get();
  ObjectPooler* pooler = ObjectPooler::inst.get();
  if (n < _cntMoney && target && pooler) {
    eng::Transform* begin = _tfBegin ? _tfBegin.get() : transform();
    for (int i = n; i < _cntMoney; ++i) {
      eng::GameObject* obj = pooler->PopFromPool(ObjectTag::MONEY);
      if (!obj) break;
      if (MoneyItem* note = obj->GetComponent<MoneyItem>())
        note->Paying(begin, target);
      else
        pooler->PutBack2Pool(ObjectTag::MONEY, obj);
    }
  }
  // Taken over even when no note flew, so skipped notes are not sent later.
  _cntMoney = n;
}

void MoneyGun::End() { _tfTgt.Reset(); }

ENG_REGISTER_COMPONENT(MoneyGun);
