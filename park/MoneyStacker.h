#pragma once
// A stack of money notes that shows the money of its owner: one note for every 5 money (rounded
// up), at most `_maxCnt` notes, rebuilt from the current balance whenever it changes.
#include "park/VirtualStacker.h"

class MoneyStacker : public VirtualStacker {
 public:
  template <class F>
  static void Reflect(F& f) {
    VirtualStacker::Reflect(f);
    f.Add("_maxCnt", &MoneyStacker::_maxCnt);
  }

  virtual int curMoney() const { return 0; }
  // Adds notes from the pool or returns notes from the top until the stack shows `curMoney`.
  void ValidateMoney2Stack();
  // The top note's transform, or the stacker's own when empty.
  eng::Transform* FetchTopMoney() const;
  int maxCnt() const { return _maxCnt; }

  void Start() override;

 protected:
  int _maxCnt = 40;
};
