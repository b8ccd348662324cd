/*
 * Registers an action that keeps no state and has no ending of its own.
 */
#include "platform/bt/tasks/Idle.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

ENG_REGISTER_TASK(Idle);

}  // namespace eng::bt
