/*
 * Keeps the task types by name, as pointers to objects the caller owns and must keep alive.
 */
#include "platform/bt/TaskRegistry.h"

#include <map>

namespace eng::bt::tasks {

static std::map<std::string, TaskType*>& Types() {
  static std::map<std::string, TaskType*> types;
  return types;
}

void Register(TaskType& type) { Types()[type.name] = &type; }

const TaskType* Find(const std::string& name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second;
}

std::vector<const TaskType*> All() {
  std::vector<const TaskType*> out;
  for (auto& [n, t] : Types()) out.push_back(t);
  return out;
}

}  // namespace eng::bt::tasks
