#pragma once
// Guide tree: hides the guide arrow and the pointer before a new step; Success.
#include "platform/bt/Action.h"

class InitGuide : public eng::bt::Action {
 public:
  eng::bt::Status OnUpdate() override;
};
