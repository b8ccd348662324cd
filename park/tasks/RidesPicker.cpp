/*
 * Asks the RidesManager for a ride only when the visitor has none, then passes it to TourRides; no
 * manager or no offer is a failure.
 */
#include "park/tasks/RidesPicker.h"

#include "park/RidesManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status RidesPicker::OnUpdate() {
  Tourist* t = tourist();
  if (!t) return eng::bt::Status::Failure;
  if (t->ridesDesired()) return eng::bt::Status::Success;
  RidesManager* mgr = RidesManager::inst.get();
  Rides* rides = mgr ? mgr->Apply(t) : nullptr;
  if (!rides) return eng::bt::Status::Failure;
  t->TourRides(rides);
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(RidesPicker);
