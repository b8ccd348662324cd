/*
 * Loops one child, counting its ended runs in _runs, which OnStart sets back to zero.
 */
#include "platform/bt/tasks/Repeater.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

ENG_BT_REGISTER_ENUM(RepeatUntil, "none", "success", "failure");

// With forever set the count is not looked at, so even 0 passes.
void Repeater::Check(LoadContext& c) const {
  if (!forever && count < 1) c.Fail("a Repeater runs its child \"count\" >= 1 times or \"forever\"");
}

Status Repeater::OnUpdate() {
  const Status s = child()->Tick();
  if (s == Status::Running) return Status::Running;
  // Tested before the count, so a match on the last allowed run still answers Success.
  if ((until == RepeatUntil::success && s == Status::Success) ||
      (until == RepeatUntil::failure && s == Status::Failure))
    return Status::Success;
  ++_runs;
  // With count 3 and no until, two ended runs return Running and the third makes _runs 3 and
  // returns Success.
  if (!forever && _runs >= count) return until == RepeatUntil::none ? Status::Success : Status::Failure;
  return Status::Running;
}

ENG_REGISTER_TASK(Repeater);

}  // namespace eng::bt
