/*
 * Fails for a ride with a positive dur4Enjoy; with a zero duration or no ride it calls Toured and
 * succeeds.
 */
#include "park/tasks/IgnoreRides.h"

#include "park/Rides.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status IgnoreRides::OnUpdate() {
  Tourist* t = tourist();
  if (!t) return eng::bt::Status::Failure;
  const Rides* rides = t->ridesDesired();
  if (rides && rides->dur4Enjoy > 0) return eng::bt::Status::Failure;
  t->Toured();
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(IgnoreRides);
