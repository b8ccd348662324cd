#pragma once
// The avatar as the gate's conductor: sitting down glides the avatar into the seat and marks the
// seat taken; walking away leaves it.
#include "park/Conductor.h"

class PlayerConductor : public Conductor {
 public:
  template <class F>
  static void Reflect(F& f) {
    Conductor::Reflect(f);
    f.Add("_speed2Sit", &PlayerConductor::_speed2Sit);
  }

  void Move2Sit(eng::Transform* tlSit) override;
  void LeaveSit(eng::Transform* tlSit) override;
  void PlayCutTicket() override;

  float _speed2Sit = 10;

 private:
  static void SetSeatState(eng::Transform* tlSit, int state);
};
