/*
 * Places the camera at the player's position plus a standing offset and a zoom offset, from
 * LateUpdate unless useHandleFollow leaves the call to other code. Zooming hands control to a
 * preset, whose tweens write posZooming and rotZooming; Following picks those values up on its
 * next call.
 */
#include "core/CamFollower.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

CamZoomer* CamFollower::curZoomer() const { return _curZoomer.get(); }

void CamFollower::LateUpdate() {
  if (!useHandleFollow) Following();
}

void CamFollower::Following() {
  if (!isFollower || !player) return;
  eng::Vec3 goal = player->transform()->position() + offsetStandPos + posZooming;
  // Zero or less places the camera directly, which also keeps a zero divisor out of SmoothDamp.
  if (smoothZoomingSpeed > 0)
    goal = SmoothDamp(transform()->position(), goal, smoothVelocity, smoothZoomingSpeed, eng::Time::deltaTime);
  transform()->SetPosition(goal);
  transform()->SetEulerAngles(offsetStandRotate + rotZooming);
}

void CamFollower::Zooming(CamZoomer* zoomer) {
  if (_curZoomer.get() == zoomer) return;
  // The old preset's tweens write the same two offsets, so they must end before the new ones
  // start.
  if (CamZoomer* old = _curZoomer.get()) old->Stop();
  _curZoomer = zoomer;
  if (zoomer) zoomer->Zooming(*this);
}

// Critically damped approach of `target` with smoothing time `smoothTime`, no speed limit.
eng::Vec3 CamFollower::SmoothDamp(const eng::Vec3& current, const eng::Vec3& target, eng::Vec3& velocity,
                                  float smoothTime, float dt) {
  // With smoothTime 0.2 and dt 0.02, omega is 10, x is 0.2 and decay about 0.82; from rest, about
  // 98% of the distance remains after this step.
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float decay = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const eng::Vec3 change = current - target;
  const eng::Vec3 temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  eng::Vec3 out = target + (change + temp) * decay;
  // Never overshoot the goal.
  if (glm::dot(target - current, out - target) > 0) {
    out = target;
    velocity = (out - target) / std::max(dt, 1e-6f);
  }
  return out;
}

ENG_REGISTER_COMPONENT(CamFollower);
