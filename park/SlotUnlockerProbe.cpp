/*
 * Takes payments for one slot and adds them to the slot's record in the park model. InitProbe must
 * come first, since it fetches the record; until then gap is -1 and payments are ignored. Update
 * retries the gauge until it has been filled once.
 */
#include "park/SlotUnlockerProbe.h"

#include "park/BusParkModel.h"
#include "park/IInvestUI.h"
#include "park/ZellWorldUIProbe.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void SlotUnlockerProbe::Awake() {
  ZellTagger::Awake();
  // The gauge hangs above the spot, on the spot's object or a child of it.
  _uiProbe = gameObject()->GetComponentInChildren<ZellWorldUIProbe>(true);
}

void SlotUnlockerProbe::Update() {
  if (!_uiSynced) UpdateUI();
}

void SlotUnlockerProbe::InitProbe(const RidesSlotInfo& info, calleeVoid OnUnlocked) {
  _info = info;
  _hasInfo = true;
  _calleeUnlock = std::move(OnUnlocked);
  _inst = BusParkModel::inst()->FetchRidesInst(info.numSlot);
  UpdateUI();
}

int32_t SlotUnlockerProbe::gap() const { return _hasInfo && _inst ? _info.cost - _inst->payed : -1; }

void SlotUnlockerProbe::BeInvested(int cnt) {
  if (!_inst) return;
  _inst->payed += cnt;
  BusParkModel* model = BusParkModel::inst();
  model->InvalidateData();
  UpdateUI();
  // At cost 100, a payment of 5 on 95 unlocks the slot. The model is told before the callback,
  // which reads the unlock state for the dependent slots.
  if (_inst->payed < _info.cost || _inst->isUnlocked()) return;
  model->UnlockRidesSlot(_inst);
  if (_calleeUnlock) _calleeUnlock();
}

void SlotUnlockerProbe::UpdateUI() {
  ZellWorldUIProbe* probe = _uiProbe.get();
  if (!probe || !_inst) return;
  auto* ui = probe->ui<IInvestUI>();
  if (!ui) return;
  ui->UpdateProgress(_inst->payed, _info.cost);
  _uiSynced = true;
}

ENG_REGISTER_COMPONENT(SlotUnlockerProbe);
