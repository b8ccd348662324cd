#pragma once
// The visitor's current place in its queue and the place's facing; ticked while it queues, it
// moves the visitor up as the queue advances, and fails once the ticket is checked.
#include "park/tasks/TouristTask.h"
#include "platform/bt/Conditional.h"
#include "platform/bt/Shared.h"

class QueuePoser : public TouristTask<eng::bt::Conditional> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("posInQueue", &QueuePoser::posInQueue).AddVar("facingInQueue", &QueuePoser::facingInQueue);
  }
  eng::bt::SharedVec3 posInQueue;
  eng::bt::SharedVec3 facingInQueue;
  eng::bt::Status OnUpdate() override;
};
