/*
 * Looks a field up by exact name, giving null when there is none.
 */
#include "platform/bt/TaskType.h"

namespace eng::bt {

const TaskField* TaskType::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

}  // namespace eng::bt
