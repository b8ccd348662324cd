#pragma once
// Guide tree: finishes a step (stored; its end reported when it was asked last); Success.
#include "park/SharedGuideID.h"
#include "platform/bt/Action.h"

class FinishGuide : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("guideId", &FinishGuide::guideId);
  }
  eng::bt::Status OnUpdate() override;

  SharedGuideID guideId{GUIDE_ID::NONE};
};
