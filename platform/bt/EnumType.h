#pragma once
// Enum kinds of tree variables. The game registers an enum once with the names of its values
// (value i is names[i]); trees then declare variables of that type and write values by name.
//
//   ENG_BT_REGISTER_ENUM(GUIDE_ID, "NONE", "PICK_MONEY", "UNLOCK_GATE", ...)   // in a .cpp
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace eng::bt {

struct EnumType {
  std::string name;
  std::vector<std::string> names;
  // The value named `text`, or -1.
  int Find(std::string_view text) const;
  bool Has(int value) const { return value >= 0 && value < static_cast<int>(names.size()); }
};

namespace enums {
const EnumType* Register(std::string name, std::vector<std::string> names);
const EnumType* Find(std::string_view name);
}  // namespace enums

// The registered type of enum E, or null until it is registered.
template <class E>
const EnumType*& EnumTypeOf() {
  static const EnumType* type = nullptr;
  return type;
}

template <class E>
bool RegisterEnum(const char* name, std::initializer_list<const char*> names) {
  EnumTypeOf<E>() = enums::Register(name, std::vector<std::string>(names.begin(), names.end()));
  return true;
}

}  // namespace eng::bt

#define ENG_BT_CONCAT_(a, b) a##b
#define ENG_BT_CONCAT(a, b) ENG_BT_CONCAT_(a, b)
#define ENG_BT_REGISTER_ENUM(E, ...) \
  static const bool ENG_BT_CONCAT(eng_bt_enum_, __LINE__) = ::eng::bt::RegisterEnum<E>(#E, {__VA_ARGS__})
