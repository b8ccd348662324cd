#pragma once
#include "platform/bt/Task.h"

namespace eng::bt {

// A leaf that acts: it may run over many ticks (answer Running) before it succeeds or fails.
class Action : public Task {};

}  // namespace eng::bt
