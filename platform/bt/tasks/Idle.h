#pragma once
#include "platform/bt/Action.h"

namespace eng::bt {

// Running until its parent leaves it: stands beside the work of a parallel.
class Idle : public Action {
 public:
  Status OnUpdate() override { return Status::Running; }
};

}  // namespace eng::bt
