/*
 * Passes Running through and turns any other child answer, or having no child, into Success.
 */
#include "platform/bt/tasks/Succeeder.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

Status Succeeder::OnUpdate() {
  if (child() && child()->Tick() == Status::Running) return Status::Running;
  return Status::Success;
}

ENG_REGISTER_TASK(Succeeder);

}  // namespace eng::bt
