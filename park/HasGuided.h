#pragma once
// Guide tree: whether a step is finished (or, with _reverse, unfinished). Asking makes the step
// the one analytics are attributed to.
#include "park/SharedGuideID.h"
#include "platform/bt/Conditional.h"

class HasGuided : public eng::bt::Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("guideId", &HasGuided::guideId).Add("_reverse", &HasGuided::_reverse);
  }
  eng::bt::Status OnUpdate() override;

  SharedGuideID guideId{GUIDE_ID::NONE};
  bool _reverse = false;
};
