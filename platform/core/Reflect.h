#pragma once
// Authored fields: how a content file sets them and how Instantiate copies them.
//
//   class ExpressCar : public eng::Component {
//    public:
//     template <class F> static void Reflect(F& f) { f.Add("_desiredSpeed", &ExpressCar::_desiredSpeed); }
//     float _desiredSpeed = 20;
//   };
//   ENG_REGISTER_COMPONENT(ExpressCar)   // in the .cpp
//
// Supported field types: bool, integers, float, double, enums (as integers), std::string, Vec2/3/4,
// integer vectors (glm::ivec2/3/4),
// Quat (Euler degrees), Color, Ref<GameObject>, Ref<any component> (a path inside the file,
// "Door/GetIn", or "." for the file's root), PrefabRef (a resource path), std::vector of any of
// these, and plain structs with their own Reflect.
#include "platform/core/JsonFields.h"

namespace eng {

// --- registration --------------------------------------------------------------------------------

template <class T>
bool RegisterComponent(const char* name) {
  TypeInfo& info = TypeInfoOf<T>();
  if constexpr (Reflectable<T>) {
    Fields<T> f;
    T::Reflect(f);
    for (auto& m : f._list) {
      info.fields.push_back(
          {m.name, [load = m.load](Component& o, const Json& j, LoadContext& c) { load(static_cast<T&>(o), j, c); },
           [copy = m.copy](const Component& s, Component& d, CopyContext& c) {
             copy(static_cast<const T&>(s), static_cast<T&>(d), c);
           }});
    }
  }
  registry::Register(info, name);
  return true;
}

#define ENG_CONCAT_(a, b) a##b
#define ENG_CONCAT(a, b) ENG_CONCAT_(a, b)
#define ENG_REGISTER_COMPONENT_AS(T, NAME) \
  static const bool ENG_CONCAT(eng_registered_, __LINE__) = ::eng::RegisterComponent<T>(NAME)
#define ENG_REGISTER_COMPONENT(T) ENG_REGISTER_COMPONENT_AS(T, #T)

}  // namespace eng
