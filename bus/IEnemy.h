#pragma once
#include "platform/core/Math.h"

// Something the bus knocks when it touches it.
class IEnemy {
 public:
  virtual ~IEnemy() = default;
  virtual void OnHit(const eng::Vec3& direction) = 0;
};
