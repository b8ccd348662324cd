#pragma once
#include "platform/bt/Composite.h"

namespace eng::bt {

// Tries its children in order within the tick: Success at the first success, Failure when all
// fail; a running child is resumed at the next tick.
class Selector : public Composite {
 public:
  void OnStart() override { _current = 0; }
  Status OnUpdate() override;

 private:
  size_t _current = 0;
};

}  // namespace eng::bt
