#pragma once
// Guide tree: hides the guide arrow and the pointer; Running while any step is unfinished,
// Success once all are.
#include "platform/bt/Action.h"

class Wait4Guide : public eng::bt::Action {
 public:
  eng::bt::Status OnUpdate() override;
};
