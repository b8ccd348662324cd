#pragma once
// A staff slot (a conductor, the robot): unlocking plays the staff effect where one is set.
#include "park/SlotBase.h"

class CheckInSlot : public SlotBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    SlotBase::Reflect(f);
    f.Add("_tlEffectPos", &CheckInSlot::_tlEffectPos);
  }

  eng::Ref<eng::Transform> _tlEffectPos;

 protected:
  void PlayUnlockAnm() override;
};
