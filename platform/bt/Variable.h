#pragma once
// The values a tree's shared variables hold. Each variable has one kind, fixed by the tree file;
// an enum variable also names its enum type ("GUIDE_ID"), registered by the game with its names.
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/bt/EnumType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace eng::bt {

enum class VarKind : uint8_t { Float, Int, Bool, Position, Object, Enum };

// "float", "int", "bool", "position", "object"; enums go by their type name.
const char* KindName(VarKind kind);

// One slot of storage; the kind says which member is live. Directions are positions too.
struct Value {
  float f = 0;
  int i = 0;
  bool b = false;
  Vec3 v{0};
  Ref<GameObject> o;
};

// How a C++ type maps onto a variable kind.
template <class T, class = void>
struct VarTraits;

template <>
struct VarTraits<float> {
  static constexpr VarKind kind = VarKind::Float;
  static float Get(const Value& v) { return v.f; }
  static void Set(Value& v, float x) { v.f = x; }
};
template <>
struct VarTraits<int> {
  static constexpr VarKind kind = VarKind::Int;
  static int Get(const Value& v) { return v.i; }
  static void Set(Value& v, int x) { v.i = x; }
};
template <>
struct VarTraits<bool> {
  static constexpr VarKind kind = VarKind::Bool;
  static bool Get(const Value& v) { return v.b; }
  static void Set(Value& v, bool x) { v.b = x; }
};
template <>
struct VarTraits<Vec3> {
  static constexpr VarKind kind = VarKind::Position;
  static Vec3 Get(const Value& v) { return v.v; }
  static void Set(Value& v, const Vec3& x) { v.v = x; }
};
template <>
struct VarTraits<GameObject*> {
  static constexpr VarKind kind = VarKind::Object;
  static GameObject* Get(const Value& v) { return v.o.get(); }
  static void Set(Value& v, GameObject* x) { v.o = x; }
};
template <class E>
struct VarTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
  static constexpr VarKind kind = VarKind::Enum;
  static E Get(const Value& v) { return static_cast<E>(v.i); }
  static void Set(Value& v, E x) { v.i = static_cast<int>(x); }
};

// Whether a variable of `kind` (and `enumType` for enums) can be read as a T.
template <class T>
bool KindMatches(VarKind kind, const EnumType* enumType) {
  if (kind != VarTraits<T>::kind) return false;
  if constexpr (std::is_enum_v<T>) return enumType != nullptr && enumType == EnumTypeOf<T>();
  return true;
}

// A declared variable of one tree: its name, kind and current value.
struct Variable {
  std::string name;
  VarKind kind = VarKind::Float;
  const EnumType* enumType = nullptr;  // Enum kind only
  Value value;
  // "float", ..., or the enum's type name.
  std::string_view kindName() const {
    return kind == VarKind::Enum && enumType ? std::string_view(enumType->name) : KindName(kind);
  }
};

}  // namespace eng::bt
