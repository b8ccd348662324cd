#pragma once
// Rolls its object's wheels: each turns about its own X axis by the distance the object moves
// along its forward, so a driving bus's hubs spin and a stopped one's stand still.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class WheelRoller : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_wheels", &WheelRoller::_wheels).Add("_radius", &WheelRoller::_radius);
  }
  void LateUpdate() override;
  float angle() const { return _angle; }

  std::vector<eng::Ref<eng::GameObject>> _wheels;
  float _radius = 0.5f;

 private:
  eng::Vec3 _last{0};
  bool _placed = false;
  float _angle = 0;  // degrees
};
