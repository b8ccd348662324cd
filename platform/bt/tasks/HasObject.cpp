/*
 * Registers a conditional that makes one null check of its shared object per update, inline in the
 * header.
 */
#include "platform/bt/tasks/HasObject.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

ENG_REGISTER_TASK(HasObject);

}  // namespace eng::bt
