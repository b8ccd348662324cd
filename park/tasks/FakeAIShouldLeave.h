#pragma once
// Succeeds once the fake visitor's time to leave has come.
#include "platform/bt/Conditional.h"

class FakeAIShouldLeave : public eng::bt::Conditional {
 public:
  eng::bt::Status OnUpdate() override;
};
