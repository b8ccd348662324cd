/*
 * Logs one line per update and ends in the same tick.
 */
#include "platform/bt/tasks/LogText.h"

#include "platform/bt/TaskRegistry.h"
#include "platform/core/Log.h"

namespace eng::bt {

Status LogText::OnUpdate() {
  // A task without an object logs "?" for the name instead of reading through null.
  Log::Info("{}: {}", gameObject() ? gameObject()->name : "?", text);
  return Status::Success;
}

ENG_REGISTER_TASK_AS(LogText, "Log");

}  // namespace eng::bt
