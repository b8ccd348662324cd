#pragma once
// A trigger placed so that the bus leaves a station's trigger through it: the bus has gone.
#include "platform/core/Component.h"

class BusExiter : public eng::Component {
 public:
  void OnTriggerExit(eng::Collider& other) override;
};
