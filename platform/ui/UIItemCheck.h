#pragma once
// The value types a UI package item may hold, checked before anything is built from it, so a
// wrong-typed value is an error naming its field ("gears[0].values.one: expected a page number")
// rather than an exception out of the middle of a half-built object.
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace eng {

struct UIItemError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Checks one item or child description: its own fields, its controllers, transitions and gears
// (not its children, which are checked as each is built). Throws UIItemError naming the field.
void CheckUIItem(const nlohmann::json& desc);

}  // namespace eng
