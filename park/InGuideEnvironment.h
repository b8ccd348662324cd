#pragma once
// Guide tree: Success while the player is in the park, otherwise Failure.
#include "platform/bt/Conditional.h"

class InGuideEnvironment : public eng::bt::Conditional {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_isInParkScene", &InGuideEnvironment::_isInParkScene);
  }
  eng::bt::Status OnUpdate() override;

  bool _isInParkScene = true;  // authored, not read: the play mode decides
};
