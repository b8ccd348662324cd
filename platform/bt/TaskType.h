#pragma once
// A registered task type: how to make one, the fields a tree file may set, its shape.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/bt/Task.h"
#include "platform/bt/TreeLoadContext.h"

namespace eng::bt {

struct TaskField {
  std::string name;
  std::function<void(Task&, const Json&, TreeLoadContext&)> load;
  std::function<void(const Task&, Task&)> copy;
  std::function<void(Task&, std::vector<Variable>&)> attach;  // shared fields: point at the tree's variables
};

enum class TaskShape : uint8_t { Leaf, Decorator, Composite };

struct TaskType {
  std::string name;
  std::function<std::unique_ptr<Task>()> make;
  std::vector<TaskField> fields;
  TaskShape shape = TaskShape::Leaf;
  bool childOptional = false;
  // Checks across fields once they are read (`void Check(eng::LoadContext&) const` on the type).
  std::function<void(const Task&, LoadContext&)> check;
  const TaskField* FindField(const std::string& field) const;
};

}  // namespace eng::bt
