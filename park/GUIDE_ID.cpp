/*
 * Converts tutorial steps to names and back through one table indexed by the enum's value. During
 * static initialisation the same table, without its closing "MAX", is registered as the trees'
 * enum type.
 */
#include "park/GUIDE_ID.h"

#include <array>
#include <string>
#include <vector>

#include "platform/bt/EnumType.h"

namespace {
// The order must follow GUIDE_ID. An excess name fails to compile, but a missing one only leaves
// an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(GUIDE_ID::MAX) + 1> kNames = {
    "NONE",      "PICK_MONEY", "UNLOCK_GATE", "UNLOCK_R1", "UNLOCK_R2", "UNLOCK_R3",
    "UNLOCK_R4", "UNLOCK_R5",  "UNLOCK_R6",   "VIEW_R1",   "VIEW_R2",   "VIEW_R3",
    "VIEW_R4",   "VIEW_R5",    "VIEW_R6",     "SIT_GATE",  "MAX"};

// Guide trees declare variables of the type "GUIDE_ID" and write steps by name.
const bool kTreeEnum = [] {
  eng::bt::EnumTypeOf<GUIDE_ID>() =
      eng::bt::enums::Register("GUIDE_ID", std::vector<std::string>(kNames.begin(), kNames.end() - 1));
  return true;
}();
}  // namespace

std::string_view GuideIdName(GUIDE_ID id) {
  const int i = static_cast<int>(id);
  if (i < 0 || i >= static_cast<int>(GUIDE_ID::MAX)) return kNames.back();
  return kNames[static_cast<size_t>(i)];
}

std::optional<GUIDE_ID> GuideIdFromName(std::string_view name) {
  // "MAX" is in the table too, so that name gives GUIDE_ID::MAX rather than none.
  for (size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<GUIDE_ID>(i);
  return std::nullopt;
}
