/*
 * Waits by comparing game time with an end time fixed at the start, so a later change of seconds
 * does not move it and a timeScale of 0 holds it.
 */
#include "platform/bt/tasks/Wait.h"

#include "platform/bt/TaskRegistry.h"
#include "platform/core/Time.h"

namespace eng::bt {

void Wait::OnStart() { _time2End = Time::time + seconds.Get(); }

Status Wait::OnUpdate() { return Time::time >= _time2End ? Status::Success : Status::Running; }

ENG_REGISTER_TASK(Wait);

}  // namespace eng::bt
