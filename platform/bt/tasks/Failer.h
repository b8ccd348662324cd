#pragma once
#include "platform/bt/Decorator.h"

namespace eng::bt {

// Failure: at once on its own, or when its child ends, however it ended.
class Failer : public Decorator {
 public:
  static constexpr bool kChildOptional = true;
  Status OnUpdate() override;
};

}  // namespace eng::bt
