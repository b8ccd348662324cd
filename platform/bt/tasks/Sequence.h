#pragma once
#include "platform/bt/Composite.h"

namespace eng::bt {

// Runs its children in order within the tick until one runs or fails: Failure at the first
// failure, Success when all succeed; a running child is resumed at the next tick.
class Sequence : public Composite {
 public:
  void OnStart() override { _current = 0; }
  Status OnUpdate() override;

 private:
  size_t _current = 0;
};

}  // namespace eng::bt
