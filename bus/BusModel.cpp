/*
 * Keeps the owned buses as bits of one integer and the bus in use as an index, loads both from the
 * preferences in Init and stores each when it changes.
 */
#include "bus/BusModel.h"

#include "bus/BitUtil.h"
#include "bus/BusGameManager.h"
#include "core/MsgType.h"
#include "platform/core/Prefs.h"

namespace {
const char* const BUS_BUY_INFO_KEY = "bus_buy_info";
const char* const BUS_USING_KEY = "bus_using";
}  // namespace

void BusModel::Init() {
  _busUnlockMark = static_cast<int>(eng::Prefs::GetInt(BUS_BUY_INFO_KEY, 1));
  _curBusIdx = static_cast<int>(eng::Prefs::GetInt(BUS_USING_KEY, 0));
}

void BusModel::UnlockBus(int busIdx) {
  _busUnlockMark = BitUtil::SetBit(_busUnlockMark, busIdx, true);
  eng::Prefs::SetInt(BUS_BUY_INFO_KEY, _busUnlockMark);
  // Unlocking also puts the bus to use; the mark is stored first, so handlers of BUS_CHANGED
  // already find the bus owned.
  if (busIdx != _curBusIdx) ChangeBus(busIdx);
}

void BusModel::ChangeBus(int busIdx) {
  if (busIdx == _curBusIdx) return;
  _curBusIdx = busIdx;
  eng::Prefs::SetInt(BUS_USING_KEY, _curBusIdx);
  if (MsgType::BUS_CHANGED) MsgType::BUS_CHANGED();
}

BusOwnState BusModel::FetchState(int idxBus) const {
  if (idxBus == _curBusIdx) return BusOwnState::USING;
  if (BitUtil::GetBit(_busUnlockMark, idxBus) > 0) return BusOwnState::OWN;
  const int lv = BusGameManager::gameLv;
  if (lv >= static_cast<int>(_arrState.size())) return BusOwnState::LOCKED;
  const int s = _arrState[static_cast<size_t>(lv < 0 ? 0 : lv)];
  // At level 6 the table gives 2, so of the buses not owned, 0 and 1 are LOCKED and 2 to 4 are
  // NOYET.
  return (s == -1 || s > idxBus) ? BusOwnState::LOCKED : BusOwnState::NOYET;
}

int BusModel::FetchIdxByLevel() const { return FetchIdxByLevel(BusGameManager::gameLv); }

int BusModel::FetchIdxByLevel(int lv) const {
  // A level outside the table gives -1, the same value as the entry for level 18.
  if (lv < 0 || lv >= static_cast<int>(_arrState.size())) return -1;
  return _arrState[static_cast<size_t>(lv)];
}
