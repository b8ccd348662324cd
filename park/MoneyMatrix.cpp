#include "park/MoneyMatrix.h"

#include <algorithm>

#include "core/MsgType.h"
#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "core/SoundCache.h"
#include "core/VibrateUtil.h"
#include "core/ZellListExtend.h"
#include "core/ZellTags.h"
#include "park/BusParkModel.h"
#include "park/MoneyItem.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "services/AnalysticsUtil.h"

namespace {
// A note from the pool, lying in `hub` at its local origin; null without a pool.
MoneyItem* TakeNote(eng::Transform* hub) {
  ObjectPooler* pooler = ObjectPooler::inst.get();
  if (!pooler) return nullptr;
  eng::GameObject* obj = pooler->PopFromPool(ObjectTag::MONEY);
  if (!obj) return nullptr;
  MoneyItem* note = obj->GetComponent<MoneyItem>();
  if (!note) {
    pooler->PutBack2Pool(ObjectTag::MONEY, obj);
    return nullptr;
  }
  obj->transform()->SetParent(hub, false);
  return note;
}
}  // namespace

eng::Vec3 MoneyMatrix::PosInMatrix(int i) const {
  return VirtualMatrix::PosInMatrix(i) + eng::Vec3(0, _itemSize.y * 0.5f, 0);  // notes stand on the floor
}

void MoneyMatrix::Start() { Init(); }

void MoneyMatrix::Init() {
  // A grid filling up, and a layer's worth of notes more jumping onto a full one, add without
  // allocating.
  _lstMoneys.reserve(static_cast<size_t>(std::max(_cntMax, 0)));
  _lstFlying.reserve(MAX_CNT_SUCKED_SHOW);
  transform()->ReserveChildren(static_cast<size_t>(std::max(_cntMax + _sizeFlat, 0)) + transform()->children().size());
  _cntCurMoneItem = 0;
  _totalMoneyValue = 0;
  AddBatchMoney(BusParkModel::inst()->GetMoneyInHub(_numHub), false);
}

void MoneyMatrix::AddMoney(const eng::Vec3& from) {
  _cntCurMoneItem += 1;
  _totalMoneyValue += MoneyItem::MONEY_VALUE;
  BusParkModel::inst()->SetMoneyInHub(_numHub, _totalMoneyValue);

  MoneyItem* note = TakeNote(transform());
  if (!note) return;
  note->transform()->SetPosition(from);
  const bool inGrid = _cntCurMoneItem <= _cntMax;
  if (inGrid) _lstMoneys.emplace_back(note->gameObject());
  // A full grid keeps the money; its note jumps onto the top and goes back to the pool.
  note->DoLocalJump2(PosInMatrix(_cntCurMoneItem - 1), !inGrid);
}

void MoneyMatrix::AddBatchMoney(int money, bool /*needSave*/) {
  _totalMoneyValue += money;
  for (int k = money / MoneyItem::MONEY_VALUE; k > 0; --k) {
    _cntCurMoneItem += 1;
    if (_cntCurMoneItem > _cntMax) continue;
    if (MoneyItem* note = TakeNote(transform())) {
      note->transform()->SetLocalPosition(PosInMatrix(_cntCurMoneItem - 1));
      _lstMoneys.emplace_back(note->gameObject());
    }
  }
  BusParkModel::inst()->SetMoneyInHub(_numHub, _totalMoneyValue);
}

void MoneyMatrix::OnTriggerEnter(eng::Collider& other) {
  if (other.CompareTag(ZellTags::Sucker)) Suck2(other.transform());
}

void MoneyMatrix::Suck2(eng::Transform* tfFly2) {
  std::erase_if(_lstMoneys, [](const eng::Ref<eng::GameObject>& note) { return !note; });
  if (_lstMoneys.empty()) return;  // less than a note's worth cannot be picked up
  ZellListExtend::Shuffle(_lstMoneys);
  _lstFlying.clear();
  for (size_t i = 0; i < _lstMoneys.size(); ++i) {
    MoneyItem* note = _lstMoneys[i]->GetComponent<MoneyItem>();
    if (!note) continue;
    if (_lstFlying.size() < size_t(MAX_CNT_SUCKED_SHOW))
      _lstFlying.push_back(note);
    else
      note->OnCycleSelf();  // the rest of a big pile vanishes; its money flies with the others
  }
  const int total = _totalMoneyValue;
  MoneyItem::BatchBeSucked(_lstFlying, total, tfFly2);
  AnalysticsUtil::CollectPickMoney(_numHub + 1, total);

  _lstMoneys.clear();
  _lstFlying.clear();
  _cntCurMoneItem = 0;
  _totalMoneyValue = 0;
  // The hub is emptied and its money put in flight in one write.
  BusParkModel::inst()->FlyMoneyFromHub(_numHub, total);
  if (MsgType::MONEY_SUCKED) MsgType::MONEY_SUCKED();
  VibrateUtil::Play();
  SoundCache::Play(SoundCache::coins, 0.15f);
}

ENG_REGISTER_COMPONENT(MoneyMatrix);
