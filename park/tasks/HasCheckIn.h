#pragma once
// Succeeds once the visitor's ticket is checked, with where it walks next: the ride's entry point.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"

class HasCheckIn : public TouristTask<eng::bt::Conditional> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("pos2Join", &HasCheckIn::pos2Join);
  }
  eng::bt::SharedVec3 pos2Join;
  eng::bt::Status OnUpdate() override;
};
