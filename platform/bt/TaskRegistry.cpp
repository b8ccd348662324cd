#include "platform/bt/TaskRegistry.h"

#include <map>

namespace eng::bt {

int TreeLoadContext::FindVariable(const std::string& name) const {
  for (size_t i = 0; i < _variables.size(); ++i)
    if (_variables[i].name == name) return static_cast<int>(i);
  return -1;
}

const TaskField* TaskType::FindField(const std::string& field) const {
  for (auto& f : fields)
    if (f.name == field) return &f;
  return nullptr;
}

void LoadEnumConstant(int& value, const EnumType* type, const Json& j, LoadContext& c) {
  if (j.is_string() && type) {
    const int v = type->Find(j.get<std::string>());
    if (v < 0) c.Fail("'" + j.get<std::string>() + "' is not a " + type->name);
    value = v;
    return;
  }
  if (!j.is_number_integer()) c.Fail(type ? "expected a " + type->name + " name" : std::string("expected a whole number"));
  value = j.get<int>();
  if (type && !type->Has(value)) c.Fail(std::to_string(value) + " is not a " + type->name);
}

namespace tasks {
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
}  // namespace tasks

}  // namespace eng::bt
