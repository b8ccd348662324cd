/*
 * Turns the members a task names in its Reflect into load, copy and attach functions that work on
 * a plain Task&. Each function captures a member pointer and casts the task to Owner unchecked, so
 * it must be given a task of that type. Shared fields load through LoadShared, as a binding or a
 * constant, and they alone get an attach function, which later points them at one tree's
 * variables.
 */
#pragma once
// The fields a task type declares in its Reflect: plain values and shared fields, read from a tree
// file and copied into every tree made from it.
#include <string>
#include <type_traits>
#include <vector>

#include "platform/bt/Shared.h"
#include "platform/bt/TaskType.h"

namespace eng::bt {

// The kind a field of type T takes, for messages ("position", "GUIDE_ID").
template <class T>
std::string KindNameOf() {
  // Enums are handled apart because KindName would only say "enum", which does not tell the reader
  // which names fit.
  if constexpr (std::is_enum_v<T>)
    return EnumTypeOf<T>() ? EnumTypeOf<T>()->name : "unregistered enum";
  else
    return KindName(VarTraits<T>::kind);
}

void LoadEnumConstant(int& value, const EnumType* type, const Json& j, LoadContext& c);

template <class T>
void LoadConstant(T& value, const Json& j, LoadContext& c) {
  if constexpr (std::is_same_v<T, GameObject*>) {
    // Null is the one constant an object field accepts, and it means no object.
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

// A JSON object is read as a binding, anything else as a constant. The binding keeps the
// variable's index, not its address, because every tree made from the file has its own variables.
template <class T>
void LoadShared(Shared<T>& field, const Json& j, TreeLoadContext& c, bool mustBind) {
  if (j.is_object()) {
    if (j.size() != 1 || !j.contains("var") || !j["var"].is_string()) c.Fail("expected {\"var\": name} or a constant");
    const std::string name = j["var"].get<std::string>();
    const int index = c.FindVariable(name);
    if (index < 0) c.Fail("variable '" + name + "' is not declared");
    const Variable& v = c.variables()[static_cast<size_t>(index)];
    // Kinds must match exactly, with no conversion: a float field bound to an "int" variable is
    // refused.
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
  // C may be a base of Owner: when a derived task calls its base's Reflect, the base's member
  // pointers still apply to the derived object.
  template <class C, class M>
  TaskFields& Add(const char* name, M C::*member) {
    return AddField(name, member, false);
  }
  template <class C, class T>
  TaskFields& AddVar(const char* name, Shared<T> C::*member) {
    return AddField(name, member, true);
  }
  std::vector<TaskField> _list;

 private:
  template <class C, class M>
  TaskFields& AddField(const char* name, M C::*member, bool mustBind) {
    static_assert(!IsRefField<M>::value, "tasks reach objects through a SharedObject bound to a variable");
    TaskField f;
    f.name = name;
    // Assigns the whole member, so a shared field's binding or constant comes along with it.
    f.copy = [member](const Task& s, Task& d) {
      static_cast<Owner&>(d).*member = static_cast<const Owner&>(s).*member;
    };
    if constexpr (IsShared<M>::value) {
      f.load = [member, mustBind](Task& t, const Json& j, TreeLoadContext& c) {
        LoadShared(static_cast<Owner&>(t).*member, j, c, mustBind);
      };
      f.attach = [member](Task& t, std::vector<Variable>& vars) { (static_cast<Owner&>(t).*member).Attach(vars); };
    } else {
      f.load = [member](Task& t, const Json& j, TreeLoadContext& c) {
        if constexpr (std::is_enum_v<M>)
          LoadConstant(static_cast<Owner&>(t).*member, j, c);
        else
          FieldTraits<M>::Load(static_cast<Owner&>(t).*member, j, c);
      };
    }
    _list.push_back(std::move(f));
    return *this;
  }
};

}  // namespace eng::bt
