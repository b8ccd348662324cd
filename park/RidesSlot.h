#pragma once
// A ride's slot: unlocking moves the avatar out of the ride's way and pops the ride up.
#include "park/SlotBase.h"
#include "platform/anim/Tween.h"

class RidesSlot : public SlotBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    SlotBase::Reflect(f);
    f.Add("_objRides", &RidesSlot::_objRides).Add("_tlPosResetPlayer", &RidesSlot::_tlPosResetPlayer);
  }

  eng::Ref<eng::GameObject> _objRides;
  eng::Ref<eng::Transform> _tlPosResetPlayer;

 protected:
  void PlayUnlockAnm() override;
  void BeforeUnlock() override;

 private:
  eng::Tween _tlAnm;
};
