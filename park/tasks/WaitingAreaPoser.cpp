/*
 * Stores the RidesManager's waiting position for a visitor without a desired ride; otherwise it
 * fails and posInWaiting keeps its value.
 */
#include "park/tasks/WaitingAreaPoser.h"

#include "park/RidesManager.h"
#include "platform/bt/TaskRegistry.h"

eng::bt::Status WaitingAreaPoser::OnUpdate() {
  const Tourist* t = tourist();
  const RidesManager* mgr = RidesManager::inst.get();
  if (!t || !mgr || t->ridesDesired()) return eng::bt::Status::Failure;
  posInWaiting.Set(mgr->ApplyWaitingPos(t));
  return eng::bt::Status::Success;
}

ENG_REGISTER_TASK(WaitingAreaPoser);
