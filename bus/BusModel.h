#pragma once
// Which of the five buses the player owns and which one is in use; both stored. Which buses can
// be unlocked grows with the level along a fixed table.
#include <array>

#include "bus/BusOwnState.h"
#include "core/SingletonBase.h"

class BusModel : public SingletonBase<BusModel> {
 public:
  static constexpr int MAX_NUM = 5;

  void Init();
  void UnlockBus(int busIdx);
  void ChangeBus(int busIdx);
  BusOwnState FetchState(int idxBus) const;
  int FetchIdxByLevel() const;
  int FetchIdxByLevel(int lv) const;
  int curBusIdx() const { return _curBusIdx; }
  int busUnlockMark() const { return _busUnlockMark; }

 private:
  friend class SingletonBase<BusModel>;
  BusModel() = default;

  int _busUnlockMark = 1;
  int _curBusIdx = 0;
  // By level number: buses with an index below the value can be unlocked; −1 means every bus.
  static constexpr std::array<int, 19> _arrState = {0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, -1};
};
