#pragma once
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

namespace eng::bt {

// Writes `value` (a constant or another variable) into `variable`; Success. Registered per kind:
// SetFloat, SetInt, SetBool, SetPosition, SetObject.
template <class T>
class SetVariableTask : public Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.AddVar("variable", &SetVariableTask::variable).Add("value", &SetVariableTask::value);
  }
  Shared<T> variable;
  Shared<T> value;

  Status OnUpdate() override {
    variable.Set(value.Get());
    return Status::Success;
  }
};

}  // namespace eng::bt
