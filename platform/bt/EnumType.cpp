/*
 * Keeps one table of enum types by name, which registration fills and lookups read.
 */
#include "platform/bt/EnumType.h"

#include <map>
#include <memory>

namespace eng::bt {

int EnumType::Find(std::string_view text) const {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == text) return static_cast<int>(i);
  return -1;
}

namespace enums {
// Being local to the function, the map is built on first use, so static initialisers in other
// files can register in whatever order they run.
static std::map<std::string, std::unique_ptr<EnumType>, std::less<>>& Types() {
  static std::map<std::string, std::unique_ptr<EnumType>, std::less<>> types;
  return types;
}
const EnumType* Register(std::string name, std::vector<std::string> names) {
  auto& slot = Types()[name];
  // Registering a name again refills the same object, so pointers handed out earlier stay valid.
  if (!slot) slot = std::make_unique<EnumType>();
  slot->name = std::move(name);
  slot->names = std::move(names);
  return slot.get();
}
const EnumType* Find(std::string_view name) {
  auto it = Types().find(name);
  return it == Types().end() ? nullptr : it->second.get();
}
}  // namespace enums

}  // namespace eng::bt
