#pragma once
// Guide tree: shows the guide arrow over a target (and reports the step begun); Success.
// Failure without a target.
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"

class ShowGuideArrow : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("tlTarget", &ShowGuideArrow::tlTarget);
  }
  eng::bt::Status OnUpdate() override;

  eng::bt::SharedObject tlTarget;
};
