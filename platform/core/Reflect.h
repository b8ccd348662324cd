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
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace eng {

// Thrown while reading a content file; the message names the file and the place inside it.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class LoadContext {
 public:
  LoadContext(std::string file, GameObject* root) : _file(std::move(file)), _root(root) {}
  [[noreturn]] void Fail(const std::string& message) const;
  // The place being read, for messages: "Bus/Door: ExpressCar._desiredSpeed".
  void Push(const std::string& part) { _path.push_back(part); }
  void Pop() { _path.pop_back(); }
  std::string Where() const;
  size_t depth() const { return _path.size(); }
  const std::string& file() const { return _file; }

  // References are resolved once the whole tree stands.
  void Defer(std::function<void()> fixup) { _fixups.push_back({std::move(fixup), Where()}); }
  void RunFixups();
  GameObject* FindObject(const std::string& path) const;
  void AddRoot(GameObject* root) { _roots.push_back(root); }
  void SetRoot(GameObject* root) { _root = root; }

 private:
  std::string _file;
  GameObject* _root;
  std::vector<GameObject*> _roots;  // scenes have several
  std::vector<std::string> _path;
  struct Fixup { std::function<void()> run; std::string where; };
  std::vector<Fixup> _fixups;
  mutable std::string _fixupWhere;
};

class CopyContext {
 public:
  void Map(const Object* from, Object* to) { _map[from] = to; }
  // The copy of `from` when it lies in the copied tree, else `from` itself.
  Object* Remap(Object* from) const {
    auto it = _map.find(from);
    return it == _map.end() ? from : it->second;
  }

 private:
  std::map<const Object*, Object*> _map;
};

template <class T, class = void>
struct FieldTraits;

template <class Owner>
struct MemberField {
  std::string name;
  std::function<void(Owner&, const Json&, LoadContext&)> load;
  std::function<void(const Owner&, Owner&, CopyContext&)> copy;
};

template <class Owner>
class Fields {
 public:
  template <class C, class M>
  Fields& Add(const char* name, M C::*member) {
    _list.push_back({name,
                     [member](Owner& o, const Json& j, LoadContext& c) { FieldTraits<M>::Load(o.*member, j, c); },
                     [member](const Owner& s, Owner& d, CopyContext& c) { FieldTraits<M>::Copy(s.*member, d.*member, c); }});
    return *this;
  }
  std::vector<MemberField<Owner>> _list;
};

template <class S>
concept Reflectable = requires(Fields<S>& f) { S::Reflect(f); };

// --- value traits ------------------------------------------------------------------------------

template <class T>
struct PlainCopy {
  static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
  static void Load(bool& v, const Json& j, LoadContext& c) {
    if (j.is_boolean()) v = j.get<bool>();
    else if (j.is_number_integer()) v = j.get<int>() != 0;
    else c.Fail("expected true or false");
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (!j.is_number()) c.Fail("expected a number");
    if constexpr (std::is_integral_v<T>) {
      if (!j.is_number_integer()) c.Fail("expected a whole number");
    }
    v = j.get<T>();
  }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (!j.is_number_integer()) c.Fail("expected a whole number");
    v = static_cast<T>(j.get<int>());
  }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static void Load(std::string& v, const Json& j, LoadContext& c) {
    if (!j.is_string()) c.Fail("expected a text");
    v = j.get<std::string>();
  }
};

void LoadFloats(float* out, int n, const Json& j, LoadContext& c);

template <int N>
struct FieldTraits<glm::vec<N, float, glm::defaultp>> : PlainCopy<glm::vec<N, float, glm::defaultp>> {
  static void Load(glm::vec<N, float, glm::defaultp>& v, const Json& j, LoadContext& c) { LoadFloats(&v[0], N, j, c); }
};

template <int N>
struct FieldTraits<glm::vec<N, int, glm::defaultp>> : PlainCopy<glm::vec<N, int, glm::defaultp>> {
  static void Load(glm::vec<N, int, glm::defaultp>& v, const Json& j, LoadContext& c) {
    if (!j.is_array() || j.size() != size_t(N)) c.Fail("expected " + std::to_string(N) + " whole numbers");
    for (int i = 0; i < N; ++i) {
      if (!j[size_t(i)].is_number_integer()) c.Fail("expected " + std::to_string(N) + " whole numbers");
      v[i] = j[size_t(i)].get<int>();
    }
  }
};

template <>
struct FieldTraits<Quat> : PlainCopy<Quat> {
  static void Load(Quat& v, const Json& j, LoadContext& c) {
    Vec3 e;
    LoadFloats(&e[0], 3, j, c);
    v = Euler(e);
  }
};

template <>
struct FieldTraits<Color> : PlainCopy<Color> {
  static void Load(Color& v, const Json& j, LoadContext& c);
};

template <>
struct FieldTraits<PrefabRef> : PlainCopy<PrefabRef> {
  static void Load(PrefabRef& v, const Json& j, LoadContext& c);
};

template <class T>
struct FieldTraits<Ref<T>> {
  static void Load(Ref<T>& v, const Json& j, LoadContext& c) {
    if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
      v.Reset();
      return;
    }
    if (!j.is_string()) c.Fail("expected a reference path");
    std::string path = j.get<std::string>();
    Ref<T>* field = &v;
    c.Defer([field, path, &c] {
      GameObject* g = c.FindObject(path);
      if (!g) c.Fail("reference '" + path + "' points at nothing");
      if constexpr (std::is_same_v<T, GameObject>) {
        *field = g;
      } else {
        T* t = g->GetComponent<T>();
        if (!t) c.Fail("reference '" + path + "' has no component of the field's type");
        *field = t;
      }
    });
  }
  static void Copy(const Ref<T>& s, Ref<T>& d, CopyContext& c) {
    T* src = s.get();
    d = src ? static_cast<T*>(c.Remap(src)) : nullptr;
  }
};

template <class T>
struct FieldTraits<std::vector<T>> {
  static void Load(std::vector<T>& v, const Json& j, LoadContext& c) {
    if (!j.is_array()) c.Fail("expected a list");
    v.clear();
    v.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      std::string index = "[";  // built in steps: g++ 12 -O3 warns falsely (-Wrestrict) on a + chain
      index += std::to_string(i);
      index += ']';
      c.Push(index);
      FieldTraits<T>::Load(v[i], j[i], c);
      c.Pop();
    }
  }
  static void Copy(const std::vector<T>& s, std::vector<T>& d, CopyContext& c) {
    d.clear();
    d.resize(s.size());
    for (size_t i = 0; i < s.size(); ++i) FieldTraits<T>::Copy(s[i], d[i], c);
  }
};

template <Reflectable S>
struct FieldTraits<S> {
  static const std::vector<MemberField<S>>& Table() {
    static const std::vector<MemberField<S>> table = [] {
      Fields<S> f;
      S::Reflect(f);
      return f._list;
    }();
    return table;
  }
  static void Load(S& v, const Json& j, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      const MemberField<S>* field = nullptr;
      for (auto& f : Table())
        if (f.name == it.key()) field = &f;
      if (!field) c.Fail("unknown field '" + it.key() + "'");
      c.Push("." + it.key());
      field->load(v, it.value(), c);
      c.Pop();
    }
  }
  static void Copy(const S& s, S& d, CopyContext& c) {
    d = s;
    for (auto& f : Table()) f.copy(s, d, c);
  }
};

// --- registration --------------------------------------------------------------------------------

template <class T>
bool RegisterComponent(const char* name) {
  TypeInfo& info = TypeInfoOf<T>();
  if constexpr (Reflectable<T>) {
    Fields<T> f;
    T::Reflect(f);
    for (auto& m : f._list) {
      info.fields.push_back({m.name,
                             [load = m.load](Component& o, const Json& j, LoadContext& c) { load(static_cast<T&>(o), j, c); },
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
