#pragma once
// Puts the fake visitor back into its peeping pose.
#include "platform/bt/Action.h"

class FakeAIDisappointed : public eng::bt::Action {
 public:
  eng::bt::Status OnUpdate() override;
};
