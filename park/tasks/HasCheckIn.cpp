/*
 * Waits on the visitor's hasTicketChecked flag and, once set, stores the next walking target.
 */
#include "park/tasks/HasCheckIn.h"

#include "park/Rides.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status HasCheckIn::OnUpdate() {
  const Tourist* t = tourist();
  if (!t || !t->hasTicketChecked) return eng::bt::Status::Failure;
  const Rides* rides = t->ridesDesired();
  const eng::Transform* enter = rides ? rides->tfEnter.get() : nullptr;
  eng::Vec3 p = enter ? enter->position() : t->transform()->position() + t->transform()->forward();
  // Only the ride's entry point is flattened to height 0; the fallback ahead keeps its own height.
  if (enter) p.y = 0;
  pos2Join.Set(p);
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(HasCheckIn);
