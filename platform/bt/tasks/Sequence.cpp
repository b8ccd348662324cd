/*
 * Moves past succeeding children until one answers otherwise. _current lasts between ticks, so
 * finished children are not run again in the same run; an empty sequence succeeds.
 */
#include "platform/bt/tasks/Sequence.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

Status Sequence::OnUpdate() {
  const auto& kids = children();
  for (; _current < kids.size(); ++_current) {
    const Status s = kids[_current]->Tick();
    if (s != Status::Success) return s;
  }
  return Status::Success;
}

ENG_REGISTER_TASK(Sequence);

}  // namespace eng::bt
