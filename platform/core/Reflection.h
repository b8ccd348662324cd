#pragma once
// Component types and their authored fields. `TypeInfoOf<T>()` knows how to make a T; a type
// registered by name (ENG_REGISTER_COMPONENT, see Reflect.h) can also be named in content files
// and lists the fields that files may set and that Instantiate copies.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Component.h"

namespace eng {

using Json = nlohmann::ordered_json;
class LoadContext;
class CopyContext;

struct FieldInfo {
  std::string name;
  std::function<void(Component&, const Json&, LoadContext&)> load;
  std::function<void(const Component&, Component&, CopyContext&)> copy;
};

struct TypeInfo {
  std::string name;
  std::function<std::unique_ptr<Component>()> make;
  uint8_t hooks = 0;
  std::vector<FieldInfo> fields;
  bool registered = false;  // nameable in content files

  const FieldInfo* FindField(const std::string& field) const;
};

template <class T>
TypeInfo& TypeInfoOf() {
  static TypeInfo info{typeid(T).name(), [] { return std::unique_ptr<Component>(new T()); }, HooksOf<T>(), {}, false};
  return info;
}

namespace registry {
void Register(TypeInfo& type, std::string name);
const TypeInfo* Find(const std::string& name);
std::vector<const TypeInfo*> All();
}  // namespace registry

}  // namespace eng
