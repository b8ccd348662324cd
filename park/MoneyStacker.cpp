/*
 * Keeps the number of stacked notes in step with the balance that curMoney reports. Start prepares
 * the base stack first and then fills it; each later ValidateMoney2Stack works only on the
 * difference, so at most one of its two loops does anything.
 */
#include "park/MoneyStacker.h"

#include <algorithm>

#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "park/MoneyItem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

void MoneyStacker::Start() {
  VirtualStacker::Start();
  // A stack allowed more notes than its curve was laid out for needs a velocity for each of them.
  ReserveItems(_maxCnt);
  ValidateMoney2Stack();
}

void MoneyStacker::ValidateMoney2Stack() {
  ObjectPooler* pooler = ObjectPooler::inst.get();
  if (!pooler) return;
  const int money = curMoney();
  // Rounded up and then capped: 12 money wants 3 notes, and 1000 money wants 200 but gets 40 with
  // the default _maxCnt.
  const int notes = money > 0 ? (money + MoneyItem::MONEY_VALUE - 1) / MoneyItem::MONEY_VALUE : 0;
  const int want = std::min(notes, _maxCnt);
  for (int diff = want - count(); diff > 0; --diff) {
    eng::GameObject* obj = pooler->PopFromPool(ObjectTag::MONEY);
    if (!obj) return;
    MoneyItem* note = obj->GetComponent<MoneyItem>();
    if (!note) {
      eng::Log::Warning("MoneyStacker: the \"{}\" pool holds an object without a MoneyItem", ObjectTag::MONEY);
      pooler->PutBack2Pool(ObjectTag::MONEY, obj);
      return;
    }
    Add(note);
  }
  // Surplus notes leave from the top, so the ones below keep their places.
  for (int diff = count() - want; diff > 0; --diff) {
    IStackItem* top = Pop();
    if (auto* note = dynamic_cast<MoneyItem*>(top))
      note->OnCycleSelf();
    else if (top)
      pooler->PutBack2Pool(ObjectTag::MONEY, top->gameObject());
  }
}

eng::Transform* MoneyStacker::FetchTopMoney() const {
  // Entries whose item no longer exists are passed over on the way down.
  for (auto it = _lstItems.rbegin(); it != _lstItems.rend(); ++it)
    if (IStackItem* item = it->get()) return item->transform();
  return transform();
}

ENG_REGISTER_COMPONENT(MoneyStacker);
