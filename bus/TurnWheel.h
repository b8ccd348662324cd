#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

// The steering-wheel model, turned for the road's direction.
class TurnWheel : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_offsetTurn", &TurnWheel::_offsetTurn).Add("_offsetAngle", &TurnWheel::_offsetAngle);
  }
  void Turning(const eng::Vec3& direction);

  eng::Vec3 _offsetTurn{0};
  float _offsetAngle = 0;
};
