#pragma once
#include <string>
#include <vector>

#include "platform/bt/Variable.h"
#include "platform/core/Reflect.h"

namespace eng::bt {

// Reading one tree file: the engine's load context (file, place, Fail) plus the tree's variables.
class TreeLoadContext : public LoadContext {
 public:
  TreeLoadContext(std::string file, const std::vector<Variable>& variables)
      : LoadContext(std::move(file), nullptr), _variables(variables) {}
  const std::vector<Variable>& variables() const { return _variables; }
  int FindVariable(const std::string& name) const;

 private:
  const std::vector<Variable>& _variables;
};

}  // namespace eng::bt
