#pragma once
// A staff slot whose content stands where the avatar may be: unlocking moves the avatar aside.
#include "park/CheckInSlot.h"

class ReposCheckInSlot : public CheckInSlot {
 public:
  template <class F>
  static void Reflect(F& f) {
    CheckInSlot::Reflect(f);
    f.Add("_tlPosResetPlayer", &ReposCheckInSlot::_tlPosResetPlayer);
  }

  eng::Ref<eng::Transform> _tlPosResetPlayer;

 protected:
  void BeforeUnlock() override;
};
