#pragma once
// The one walker of reflected fields in JSON. A type names its fields once,
// `template <class F> static void Reflect(F& f) { f.Add("name", &T::member)...; }`, and every
// value goes through `FieldTraits<T>`: content files are read with it (Reflect.h), Instantiate
// copies with it, and stored records are written and read with it (WriteJson, ReadRecord).
//
// Content and records read alike, with two differences: a field a content file names that the
// type does not know is an error (a typo in authored data), while a stored record ignores it (a
// save from another version); and content may write a flag as 0 or 1. Everywhere a field not
// given keeps its default, a whole number out of its type's range is an error, and a number
// written as null (JSON has no NaN) keeps its default. Records also hold std::map<std::string, T>,
// std::shared_ptr and std::optional (null when empty), and types with their own to_json/from_json.
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

namespace eng {

// Thrown while reading a content file or a stored record; the message names the place inside it.
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The state of one read: where it is (for messages), the rules it follows and, for content, the
// references to resolve once the whole tree stands.
class LoadContext {
 public:
  LoadContext(std::string file, GameObject* root) : _file(std::move(file)), _root(root) {}
  // A stored record: unknown fields are ignored, and messages name the member ("allRides[2].payed").
  static LoadContext ForRecord() {
    LoadContext c("", nullptr);
    c._record = true;
    return c;
  }
  [[noreturn]] void Fail(const std::string& message) const;
  // The message with the file and the place, as Fail throws it.
  std::string Message(const std::string& message) const;
  // The place being read, for messages: "Bus/Door: ExpressCar._desiredSpeed".
  void Push(const std::string& part) { _path.push_back(part); }
  void Pop() { _path.pop_back(); }
  std::string Where() const;
  size_t depth() const { return _path.size(); }
  const std::string& file() const { return _file; }
  bool record() const { return _record; }

  // References are resolved once the whole tree stands.
  void Defer(std::function<void()> fixup) { _fixups.push_back({std::move(fixup), Where()}); }
  void RunFixups();
  GameObject* FindObject(const std::string& path) const;
  // Pieces left out of the tree because their template is broken, by their place ("Bus/Driver").
  void LeaveOut(std::string where) { _leftOut.push_back(std::move(where)); }
  // True (and a warning naming the field) when a reference names a left-out piece or a part of one.
  bool PointsIntoLeftOut(const std::string& path) const;
  void AddRoot(GameObject* root) { _roots.push_back(root); }
  void SetRoot(GameObject* root) { _root = root; }

 private:
  std::string _file;
  GameObject* _root;
  bool _record = false;
  std::vector<GameObject*> _roots;  // scenes have several
  std::vector<std::string> _leftOut;
  std::vector<std::string> _path;
  struct Fixup {
    std::function<void()> run;
    std::string where;
  };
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

// Load(value, json, context) reads; Copy(source, destination, context) copies for Instantiate;
// Write(value) gives the JSON, for the types a record may hold.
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
    _list.push_back(
        {name, [member](Owner& o, const Json& j, LoadContext& c) { FieldTraits<M>::Load(o.*member, j, c); },
         [member](const Owner& s, Owner& d, CopyContext& c) { FieldTraits<M>::Copy(s.*member, d.*member, c); }});
    return *this;
  }
  std::vector<MemberField<Owner>> _list;
};

template <class S>
concept Reflectable = requires(Fields<S>& f) {
  S::Reflect(f);
};

// Writes a reflected value's fields in the order they are declared.
template <class Owner>
struct FieldWriter {
  const Owner& obj;
  Json& out;
  template <class C, class M>
  FieldWriter& Add(const char* name, M C::*member) {
    out[name] = FieldTraits<M>::Write(obj.*member);
    return *this;
  }
};

// --- value traits ------------------------------------------------------------------------------

template <class T>
struct PlainCopy {
  static void Copy(const T& s, T& d, CopyContext&) { d = s; }
};

// Whole numbers of any width, checked against the type's range.
template <class I>
void LoadInteger(I& v, const Json& j, LoadContext& c) {
  if (!j.is_number()) c.Fail("expected a number");
  if (!j.is_number_integer()) c.Fail("expected a whole number");
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<I>::max())) c.Fail("number out of range");
    v = I(u);
  } else {
    const int64_t s = j.get<int64_t>();
    if (s < int64_t(std::numeric_limits<I>::min()) || (s > 0 && uint64_t(s) > uint64_t(std::numeric_limits<I>::max())))
      c.Fail("number out of range");
    v = I(s);
  }
}

template <>
struct FieldTraits<bool> : PlainCopy<bool> {
  static void Load(bool& v, const Json& j, LoadContext& c) {
    if (j.is_boolean())
      v = j.get<bool>();
    else if (j.is_number_integer() && !c.record())
      v = j.get<int>() != 0;
    else
      c.Fail("expected true or false");
  }
  static Json Write(bool v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) { LoadInteger(v, j, c); }
  static Json Write(T v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) {
    if (j.is_null()) return;
    if (!j.is_number()) c.Fail("expected a number");
    v = j.get<T>();
  }
  static Json Write(T v) { return std::isfinite(v) ? Json(v) : Json(nullptr); }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_enum_v<T>>> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) {
    std::underlying_type_t<T> raw{};
    LoadInteger(raw, j, c);
    v = static_cast<T>(raw);
  }
  static Json Write(T v) { return static_cast<std::underlying_type_t<T>>(v); }
};

template <>
struct FieldTraits<std::string> : PlainCopy<std::string> {
  static void Load(std::string& v, const Json& j, LoadContext& c) {
    if (!j.is_string()) c.Fail("expected a text");
    v = j.get<std::string>();
  }
  static Json Write(const std::string& v) { return v; }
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
      if (!g && c.PointsIntoLeftOut(path)) return;  // stays empty, like the piece it names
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
  static Json Write(const std::vector<T>& v) {
    Json j = Json::array();
    for (const T& e : v) j.push_back(FieldTraits<T>::Write(e));
    return j;
  }
};

template <class T>
struct FieldTraits<std::map<std::string, T>> : PlainCopy<std::map<std::string, T>> {
  static void Load(std::map<std::string, T>& v, const Json& j, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    v.clear();
    for (auto it = j.begin(); it != j.end(); ++it) {
      c.Push("[" + it.key() + "]");
      FieldTraits<T>::Load(v[it.key()], it.value(), c);
      c.Pop();
    }
  }
  static Json Write(const std::map<std::string, T>& v) {
    Json j = Json::object();
    for (const auto& [k, e] : v) j[k] = FieldTraits<T>::Write(e);
    return j;
  }
};

// Null when empty, for shared records and optional values alike.
template <class P, class T>
struct NullableTraits : PlainCopy<P> {
  static void Load(P& v, const Json& j, LoadContext& c) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    T value{};
    FieldTraits<T>::Load(value, j, c);
    if constexpr (std::is_same_v<P, std::shared_ptr<T>>)
      v = std::make_shared<T>(std::move(value));
    else
      v = std::move(value);
  }
  static Json Write(const P& v) { return v ? FieldTraits<T>::Write(*v) : Json(nullptr); }
};

template <class T>
struct FieldTraits<std::shared_ptr<T>> : NullableTraits<std::shared_ptr<T>, T> {};
template <class T>
struct FieldTraits<std::optional<T>> : NullableTraits<std::optional<T>, T> {};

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
  static const MemberField<S>* Find(const std::string& name) {
    for (auto& f : Table())
      if (f.name == name) return &f;
    return nullptr;
  }
  static void Load(S& v, const Json& j, LoadContext& c) {
    if (!j.is_object()) c.Fail("expected an object");
    for (auto it = j.begin(); it != j.end(); ++it) {
      const MemberField<S>* field = Find(it.key());
      if (!field) {
        if (c.record()) continue;
        c.Fail("unknown field '" + it.key() + "'");
      }
      c.Push("." + it.key());
      field->load(v, it.value(), c);
      c.Pop();
    }
  }
  static void Copy(const S& s, S& d, CopyContext& c) {
    d = s;
    for (auto& f : Table()) f.copy(s, d, c);
  }
  static Json Write(const S& v) {
    Json j = Json::object();
    FieldWriter<S> w{v, j};
    S::Reflect(w);
    return j;
  }
};

// A type that converts itself (nlohmann's to_json and from_json found beside it).
template <class T>
concept OwnJson = std::is_class_v<T> && !Reflectable<T> && requires(const Json& in, Json& out, T& v, const T& cv) {
  from_json(in, v);
  to_json(out, cv);
};

template <OwnJson T>
struct FieldTraits<T> : PlainCopy<T> {
  static void Load(T& v, const Json& j, LoadContext& c) {
    try {
      from_json(j, v);
    } catch (const std::exception& e) {
      c.Fail(e.what());
    }
  }
  static Json Write(const T& v) {
    Json j;
    to_json(j, v);
    return j;
  }
};

// --- stored records ------------------------------------------------------------------------------

// The record as a JSON value, members in declaration order.
template <class T>
Json WriteJson(const T& value) {
  return FieldTraits<T>::Write(value);
}

// The record read from a JSON value; none (and the reason in `problem`) when it does not fit, so
// a damaged record is never half applied.
template <class T>
std::optional<T> ReadRecord(const Json& j, std::string* problem = nullptr) {
  T value{};
  LoadContext c = LoadContext::ForRecord();
  try {
    FieldTraits<T>::Load(value, j, c);
  } catch (const std::exception& e) {
    if (problem) *problem = e.what();
    return std::nullopt;
  }
  return value;
}

}  // namespace eng
