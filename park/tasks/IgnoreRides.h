#pragma once
// At an attraction without a ride (the entrance) the visitor is done at once: passing the
// entrance makes it enter the park.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Conditional.h"

class IgnoreRides : public TouristTask<eng::bt::Conditional> {
 public:
  eng::bt::Status OnUpdate() override;
};
