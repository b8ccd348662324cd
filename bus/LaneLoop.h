#pragma once
// The shuttle motion shared by loop vehicles: a fraction along the lane that wraps at 1.
#include <algorithm>
#include <cmath>

#include "platform/core/Math.h"

struct LaneLoop {
  float _ratioMove = 0;
  float _velocityAsRatio = 0;

  // The speed is fixed here; later changes of the vehicle's speed do not reach the loop.
  void Init(const eng::Vec3& begin, const eng::Vec3& end, const eng::Vec3& localPos, float velocity) {
    const eng::Vec3 lane = end - begin;
    const float len2 = glm::dot(lane, lane);
    _ratioMove = len2 > 0 ? glm::dot(localPos - begin, lane) / len2 : 0.f;
    _velocityAsRatio = len2 > 0 ? velocity / std::sqrt(len2) : 0.f;
  }
  // A negative fraction stays negative: the vehicle waits at the start until it passes 0.
  eng::Vec3 Step(const eng::Vec3& begin, const eng::Vec3& end, float dt) {
    _ratioMove = std::fmod(_ratioMove + _velocityAsRatio * dt, 1.f);
    return begin + (end - begin) * std::clamp(_ratioMove, 0.f, 1.f);
  }
};
