#pragma once
// Guide tree: Success when the player could pay the rest of a slot's cost now.
#include "platform/bt/Conditional.h"

class CanUnlockRides : public eng::bt::Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_ridesId", &CanUnlockRides::_ridesId);
  }
  eng::bt::Status OnUpdate() override;

  int _ridesId = 0;  // the slot number
};
