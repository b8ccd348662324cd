#pragma once
// Where a visitor without a chosen ride waits: in front of the entrance, in the park, or at the
// gathering point once it has done all it can afford.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"

class WaitingAreaPoser : public TouristTask<eng::bt::Conditional> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("posInWaiting", &WaitingAreaPoser::posInWaiting);
  }
  eng::bt::SharedVec3 posInWaiting;
  eng::bt::Status OnUpdate() override;
};
