/*
 * Reads an enum constant by name or whole number; with a registered type, a value the type does
 * not have is refused.
 */
#include "platform/bt/TaskFields.h"

namespace eng::bt {

void LoadEnumConstant(int& value, const EnumType* type, const Json& j, LoadContext& c) {
  if (j.is_string() && type) {
    const int v = type->Find(j.get<std::string>());
    if (v < 0) c.Fail("'" + j.get<std::string>() + "' is not a " + type->name);
    value = v;
    return;
  }
  // Without a type a text ends up here too, and is refused.
  if (!j.is_number_integer())
    c.Fail(type ? "expected a " + type->name + " name" : std::string("expected a whole number"));
  value = j.get<int>();
  if (type && !type->Has(value)) c.Fail(std::to_string(value) + " is not a " + type->name);
}

}  // namespace eng::bt
