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
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bt/Composite.h"
#include "platform/bt/Decorator.h"
#include "platform/bt/Shared.h"
#include "platform/core/Reflect.h"

namespace eng::bt {

// Reading one tree file: the engine's load context (file, place, Fail) plus the tree's variables.
class TreeLoadContext : public LoadContext {
 public:
  TreeLoadContext(std::string file, const std::vector<Variable>& variables)
      : LoadContext(std::move(file), nullptr), _variables(variables) {}
  const std::vector<Variable>& variables() const { return _variables; }
  int FindVariable(const std::string& name) const;

 private:
  const std::vector<Variable>& _variables;
};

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

// The kind a field of type T takes, for messages ("position", "GUIDE_ID").
template <class T>
std::string KindNameOf() {
  if constexpr (std::is_enum_v<T>) return EnumTypeOf<T>() ? EnumTypeOf<T>()->name : "unregistered enum";
  else return KindName(VarTraits<T>::kind);
}

void LoadEnumConstant(int& value, const EnumType* type, const Json& j, LoadContext& c);

template <class T>
void LoadConstant(T& value, const Json& j, LoadContext& c) {
  if constexpr (std::is_same_v<T, GameObject*>) {
    if (!j.is_null()) c.Fail("an object cannot be written in a tree file: bind it to a variable with {\"var\": name}");
    value = nullptr;
  } else if constexpr (std::is_enum_v<T>) {
    int v = 0;  // by name when the enum is registered, else as a whole number
    LoadEnumConstant(v, EnumTypeOf<T>(), j, c);
    value = static_cast<T>(v);
  } else {
    FieldTraits<T>::Load(value, j, c);
  }
}

template <class T>
void LoadShared(Shared<T>& field, const Json& j, TreeLoadContext& c, bool mustBind) {
  if (j.is_object()) {
    if (j.size() != 1 || !j.contains("var") || !j["var"].is_string()) c.Fail("expected {\"var\": name} or a constant");
    const std::string name = j["var"].get<std::string>();
    const int index = c.FindVariable(name);
    if (index < 0) c.Fail("variable '" + name + "' is not declared");
    const Variable& v = c.variables()[static_cast<size_t>(index)];
    if (!KindMatches<T>(v.kind, v.enumType))
      c.Fail("variable '" + name + "' is " + std::string(v.kindName()) + ", the field takes " + KindNameOf<T>());
    field.BindTo(index);
    return;
  }
  if (mustBind) c.Fail("expected {\"var\": name}: the task writes this field");
  T value{};
  LoadConstant(value, j, c);
  field = Shared<T>(value);
}

template <class T>
struct IsRefField : std::false_type {};
template <class T>
struct IsRefField<Ref<T>> : std::true_type {};

template <class Owner>
class TaskFields {
 public:
  template <class C, class M>
  TaskFields& Add(const char* name, M C::*member) { return AddField(name, member, false); }
  template <class C, class T>
  TaskFields& AddVar(const char* name, Shared<T> C::*member) { return AddField(name, member, true); }
  std::vector<TaskField> _list;

 private:
  template <class C, class M>
  TaskFields& AddField(const char* name, M C::*member, bool mustBind) {
    static_assert(!IsRefField<M>::value, "tasks reach objects through a SharedObject bound to a variable");
    TaskField f;
    f.name = name;
    f.copy = [member](const Task& s, Task& d) { static_cast<Owner&>(d).*member = static_cast<const Owner&>(s).*member; };
    if constexpr (IsShared<M>::value) {
      f.load = [member, mustBind](Task& t, const Json& j, TreeLoadContext& c) { LoadShared(static_cast<Owner&>(t).*member, j, c, mustBind); };
      f.attach = [member](Task& t, std::vector<Variable>& vars) { (static_cast<Owner&>(t).*member).Attach(vars); };
    } else {
      f.load = [member](Task& t, const Json& j, TreeLoadContext& c) {
        if constexpr (std::is_enum_v<M>) LoadConstant(static_cast<Owner&>(t).*member, j, c);
        else FieldTraits<M>::Load(static_cast<Owner&>(t).*member, j, c);
      };
    }
    _list.push_back(std::move(f));
    return *this;
  }
};

template <class T>
concept ReflectableTask = requires(TaskFields<T>& f) { T::Reflect(f); };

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
  if constexpr (std::is_base_of_v<Composite, T>) type.shape = TaskShape::Composite;
  else if constexpr (std::is_base_of_v<Decorator, T>) type.shape = TaskShape::Decorator;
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
