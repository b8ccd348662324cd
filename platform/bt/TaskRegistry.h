#pragma once
// Task types by name, as components are: a task declares the fields a tree file may set once, and
// registers in its .cpp.
//
//   class QueuePoser : public eng::bt::Conditional {
//    public:
//     template <class F> static void Reflect(F& f) {
//       f.AddVar("posInQueue", &QueuePoser::posInQueue).AddVar("facingInQueue", &QueuePoser::facingInQueue);
//     }
//     eng::bt::SharedVec3 posInQueue, facingInQueue;
//     eng::bt::Status OnUpdate() override;
//   };
//   ENG_REGISTER_TASK(QueuePoser)   // in the .cpp
//
// `Add` takes a constant or a binding; `AddVar` takes only a binding (the task writes the variable).
// Plain fields take what component fields take (numbers, texts, vectors, lists; see Reflect.h),
// except references: objects reach a task through a SharedObject. Enum fields are written by name
// when the enum is registered (ENG_BT_REGISTER_ENUM), else as whole numbers. A task that derives from a task
// with fields (MoveTask) calls the base's Reflect first.
#include <type_traits>

#include "platform/bt/Composite.h"
#include "platform/bt/Decorator.h"
#include "platform/bt/TaskFields.h"

namespace eng::bt {

template <class T>
concept ReflectableTask = requires(TaskFields<T>& f) {
  T::Reflect(f);
};

namespace tasks {
void Register(TaskType& type);
const TaskType* Find(const std::string& name);
std::vector<const TaskType*> All();
}  // namespace tasks

template <class T>
bool RegisterTask(const char* name) {
  static_assert(std::is_base_of_v<Task, T>, "a task type derives from eng::bt::Task");
  static TaskType type;
  type.name = name;
  type.make = [] { return std::unique_ptr<Task>(new T()); };
  if constexpr (std::is_base_of_v<Composite, T>)
    type.shape = TaskShape::Composite;
  else if constexpr (std::is_base_of_v<Decorator, T>)
    type.shape = TaskShape::Decorator;
  if constexpr (requires { T::kChildOptional; }) type.childOptional = T::kChildOptional;
  if constexpr (requires(const T& t, LoadContext& c) { t.Check(c); })
    type.check = [](const Task& t, LoadContext& c) { static_cast<const T&>(t).Check(c); };
  if constexpr (ReflectableTask<T>) {
    TaskFields<T> f;
    T::Reflect(f);
    type.fields = std::move(f._list);
  }
  tasks::Register(type);
  return true;
}

}  // namespace eng::bt

#define ENG_REGISTER_TASK_AS(T, NAME) \
  static const bool ENG_BT_CONCAT(eng_bt_task_, __LINE__) = ::eng::bt::RegisterTask<T>(NAME)
#define ENG_REGISTER_TASK(T) ENG_REGISTER_TASK_AS(T, #T)
