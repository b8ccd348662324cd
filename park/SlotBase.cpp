/*
 * Keeps the shared list of slots and sets what each one shows from the unlock records in the park
 * model. A slot joins the list in Awake, and InitState later shows its content or its unlocker and
 * gives the unlocker's probe a callback. That callback, OnUnlockComplete, swaps the unlocker for
 * the content and makes the dependent slots look again, so one unlock can offer the next.
 */
#include "park/SlotBase.h"

#include <algorithm>
#include <charconv>

#include "park/BusParkModel.h"
#include "park/IInvestment.h"
#include "park/IUnlockProbe.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Transform.h"
#include "platform/nav/Navigation.h"

void SlotBase::Awake() {
  transform()->SetParent(nullptr, true);
  if (!_info.strPreSlots.empty()) ParsePreSlots();
  eng::Ref<SlotBase> self(this);
  if (std::find(_lstAllSlots.begin(), _lstAllSlots.end(), self) == _lstAllSlots.end()) _lstAllSlots.push_back(self);
}

void SlotBase::OnDestroy() {
  // Entries whose object is already gone are dropped in the same pass.
  std::erase_if(_lstAllSlots, [this](const eng::Ref<SlotBase>& s) { return !s || s.get() == this; });
}

// "101,201" → {101, 201}. The text is slot data; a part that is not a number is reported and left out.
void SlotBase::ParsePreSlots() {
  _info.arrPreSlot.clear();
  const std::string& text = _info.strPreSlots;
  size_t begin = 0;
  // The test is <= so that the part after a last comma is read too: "101, 201," gives 101 and 201,
  // then an empty part that is reported, and begin = 10 ends the loop.
  while (begin <= text.size()) {
    size_t end = text.find(',', begin);
    if (end == std::string::npos) end = text.size();
    int32_t value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    while (first < last && *first == ' ') ++first;
    while (last > first && last[-1] == ' ') --last;
    auto [ptr, ec] = std::from_chars(first, last, value);
    // ptr must reach the end of the part, otherwise "12a" would pass as 12.
    if (ec == std::errc() && ptr == last && first != last) {
      _info.arrPreSlot.push_back(value);
    } else {
      eng::Log::Warning("@SlotBase slot {} has a prerequisite that is not a number: \"{}\"", _info.numSlot,
                        std::string(first, last));
    }
    begin = end + 1;
  }
}

void SlotBase::InitAllSlotState() {
  // Going by index stays valid if switching an object on adds a slot to the list; an iterator
  // would not survive that.
  for (size_t i = 0; i < _lstAllSlots.size(); ++i)
    if (SlotBase* slot = _lstAllSlots[i].get()) slot->InitState();
}

void SlotBase::UpdateRelaySlot(int numSlot) {
  for (size_t i = 0; i < _lstAllSlots.size(); ++i) {
    SlotBase* slot = _lstAllSlots[i].get();
    if (!slot) continue;
    const auto& pre = slot->_info.arrPreSlot;
    if (std::find(pre.begin(), pre.end(), numSlot) != pre.end()) slot->InitState();
  }
}

bool SlotBase::CanFullPayRides(int slotNum) {
  for (const auto& ref : _lstAllSlots) {
    SlotBase* slot = ref.get();
    if (!slot || slot->_info.numSlot != slotNum) continue;
    eng::GameObject* unlocker = slot->_objUnlocker.get();
    if (!unlocker || !unlocker->activeInHierarchy()) return false;
    auto* investment = unlocker->GetComponent<IInvestment>();
    return investment && BusParkModel::inst()->money() >= investment->gap();
  }
  return false;
}

void SlotBase::InitState() {
  BusParkModel* model = BusParkModel::inst();
  eng::GameObject* host = _objHost.get();
  eng::GameObject* unlocker = _objUnlocker.get();
  if (model->HasRidesUnlocked(_info.numSlot)) {
    if (host) host->SetActive(true);
    if (unlocker) unlocker->SetActive(false);
    return;
  }
  if (host) host->SetActive(false);
  // With prerequisites {101, 201} the unlocker stays hidden until the model has both unlocked.
  const bool offered = model->HasRidesUnlocked(std::span<const int>(_info.arrPreSlot));
  if (!unlocker) return;
  unlocker->SetActive(offered);
  if (!offered) return;
  if (auto* probe = unlocker->GetComponent<IUnlockProbe>())
    probe->InitProbe(_info, calleeVoid::Of(this, &SlotBase::OnUnlockComplete));
}

// The model must hold the unlock before this runs, because UpdateRelaySlot asks it about the
// prerequisites. The content is switched on before the rescan, so that the rescan can take it into
// account.
void SlotBase::OnUnlockComplete() {
  BeforeUnlock();
  if (eng::GameObject* host = _objHost.get()) host->SetActive(true);
  if (eng::GameObject* unlocker = _objUnlocker.get()) unlocker->SetActive(false);
  UpdateRelaySlot(_info.numSlot);
  // The new content changes what is walkable.
  eng::Navigation::Rescan();
  PlayUnlockAnm();
}

ENG_REGISTER_COMPONENT(SlotBase);
