#pragma once
// Chooses the visitor's next ride and queues it at the ride's first free gate; a visitor with a
// chosen ride keeps it.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Conditional.h"

class RidesPicker : public TouristTask<eng::bt::Conditional> {
 public:
  eng::bt::Status OnUpdate() override;
};
