#pragma once
// Rides the chosen ride until its time is over (or the visitor was displaced from its seat), then
// gives the ride's exit and marks the ride done.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

class EnjoyRides : public TouristTask<eng::bt::Action> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("posExit", &EnjoyRides::posExit);
  }
  eng::bt::SharedVec3 posExit;
  void OnStart() override;
  eng::bt::Status OnUpdate() override;
};
