/*
 * Finds a variable's index by exact name, or -1 when it is not declared.
 */
#include "platform/bt/TreeLoadContext.h"

namespace eng::bt {

int TreeLoadContext::FindVariable(const std::string& name) const {
  for (size_t i = 0; i < _variables.size(); ++i)
    if (_variables[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace eng::bt
