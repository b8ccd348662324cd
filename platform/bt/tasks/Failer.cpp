/*
 * Passes Running through and turns any other child answer into Failure; the child is optional,
 * hence the null test before the tick.
 */
#include "platform/bt/tasks/Failer.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

Status Failer::OnUpdate() {
  if (child() && child()->Tick() == Status::Running) return Status::Running;
  return Status::Failure;
}

ENG_REGISTER_TASK(Failer);

}  // namespace eng::bt
