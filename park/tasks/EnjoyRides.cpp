/*
 * Starts the visitor's enjoyment with EnjoyIn, polls isEnjoyRides while it lasts, then stores
 * where to leave and calls Toured.
 */
#include "park/tasks/EnjoyRides.h"

#include "park/Rides.h"
#include "platform/bt/TaskRegistry.h"

void EnjoyRides::OnStart() {
  if (Tourist* t = tourist()) t->EnjoyIn();
}

eng::bt::Status EnjoyRides::OnUpdate() {
  Tourist* t = tourist();
  if (!t) return eng::bt::Status::Failure;
  if (t->isEnjoyRides()) return eng::bt::Status::Running;
  const Rides* rides = t->ridesDesired();
  const eng::Transform* exit = rides ? rides->tfExit.get() : nullptr;
  // Without a ride or an exit transform the visitor's own position is stored.
  posExit.Set(exit ? exit->position() : t->transform()->position());  // before Toured forgets the ride
  t->Toured();
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(EnjoyRides);
