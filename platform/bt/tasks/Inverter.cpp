/*
 * Swaps the Success and Failure of a single child. The child is ticked without a null test, so
 * unlike the Failer this task needs one.
 */
#include "platform/bt/tasks/Inverter.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

Status Inverter::OnUpdate() {
  switch (child()->Tick()) {
    case Status::Success: return Status::Failure;
    case Status::Failure: return Status::Success;
    case Status::Running: break;
  }
  return Status::Running;
}

ENG_REGISTER_TASK(Inverter);

}  // namespace eng::bt
