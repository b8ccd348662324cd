#include "bus/WheelRoller.h"

#include <cmath>

#include "platform/core/Reflect.h"

void WheelRoller::LateUpdate() {
  const eng::Vec3 at = transform()->position();
  if (_placed) {
    const float moved = glm::dot(at - _last, transform()->forward());
    // A jump (a rebuilt bus, a level start) is not a roll.
    if (std::fabs(moved) < 10) _angle = std::fmod(_angle + glm::degrees(moved / std::max(_radius, 0.05f)), 360.0f);
  }
  _last = at;
  _placed = true;
  const eng::Quat spin = eng::Euler(_angle, 0, 0);
  for (auto& w : _wheels)
    if (eng::GameObject* g = w.get()) g->transform()->SetLocalRotation(spin);
}

ENG_REGISTER_COMPONENT(WheelRoller);
