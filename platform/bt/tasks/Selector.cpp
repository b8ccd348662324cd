/*
 * Moves past failing children until one answers otherwise. _current lasts between ticks, so
 * children that failed earlier in the run are not tried again; an empty selector fails.
 */
#include "platform/bt/tasks/Selector.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

Status Selector::OnUpdate() {
  const auto& kids = children();
  for (; _current < kids.size(); ++_current) {
    const Status s = kids[_current]->Tick();
    if (s != Status::Failure) return s;
  }
  return Status::Failure;
}

ENG_REGISTER_TASK(Selector);

}  // namespace eng::bt
