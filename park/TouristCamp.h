#pragma once
// The trigger at the way out where visitors and fake visitors disappear; a visitor's leftover
// money goes to the robot first.
#include "platform/core/Component.h"

class TouristCamp : public eng::Component {
 public:
  void OnTriggerEnter(eng::Collider& other) override;
};
