#pragma once
#include "platform/bt/Task.h"

namespace eng::bt {

// A leaf that tests: its OnUpdate answers Success or Failure at once (it may also write the
// variables it found, as a place in a queue). It is entered and left within the same tick.
class Conditional : public Task {};

}  // namespace eng::bt
