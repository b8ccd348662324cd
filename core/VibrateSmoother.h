#pragma once
// Turns the frame's vibration requests into at most one pulse, after every other per-frame step.
#include "platform/core/Component.h"

class VibrateSmoother : public eng::Component {
 public:
  void LateUpdate() override;
};
