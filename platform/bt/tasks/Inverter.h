#pragma once
#include "platform/bt/Decorator.h"

namespace eng::bt {

// Its child's answer turned round: Success for Failure and the other way; Running stays.
class Inverter : public Decorator {
 public:
  Status OnUpdate() override;
};

}  // namespace eng::bt
