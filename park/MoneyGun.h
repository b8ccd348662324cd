#pragma once
// On the investing object: while paying into a target, a note jumps from the avatar to the target
// for every 5 money that leave the balance. The money itself is booked by the investment; the
// notes only follow it.
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class MoneyGun : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_tfBegin", &MoneyGun::_tfBegin);
  }

  void Init(eng::Transform* tfTgt);
  // Sends one note for every note's worth the balance fell since the last update.
  void UpdateMoney();
  void End();

  int cntMoney() const { return _cntMoney; }

 private:
  static int NotesFor(int money);

  eng::Ref<eng::Transform> _tfTgt;
  int _cntMoney = 0;
  eng::Ref<eng::Transform> _tfBegin;
};
