/*
 * Plays the bus by pressing and lifting a simulated finger. `Drive` asks `HoldingIsSafe` for a
 * decision, which estimates the traffic's velocities from the positions kept in `_lastPos` and
 * simulates the bus along its route against them. Call it once per frame, because the movement
 * since the last call is divided by that frame's time.
 */
#include "bus/BusAutoDriver.h"

#include <algorithm>
#include <cmath>

#include "bus/ExpressCar.h"
#include "bus/VehicleBase.h"
#include "core/ZellTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace {

// Half sizes of an object's box along its own right and forward axes.
eng::Vec2 HalfExtents(const eng::GameObject* g) {
  const auto* box = g->GetComponent<eng::BoxCollider>();
  // Without a box, the object counts as 3 wide and 5 long.
  if (!box) return {1.5f, 2.5f};
  const eng::Vec3 s = box->size() * g->transform()->lossyScale() * 0.5f;
  return {s.x, s.z};
}

}  // namespace

void BusAutoDriver::Reset() {
  _lastPos.clear();
  // Lifts the finger only if it is down, so a new run does not start with a held touch.
  if (_holding) eng::Input::FingerUp(0, {1, 1});
  _holding = false;
}

void BusAutoDriver::Drive() {
  const bool hold = HoldingIsSafe();
  // Touch events are sent only when the decision changes.
  if (hold && !_holding) eng::Input::FingerDown(0, {1, 1});
  if (!hold && _holding) eng::Input::FingerUp(0, {1, 1});
  _holding = hold;
}

bool BusAutoDriver::HoldingIsSafe() {
  ExpressCar* car = ExpressCar::inst.get();
  if (!car || car->isCrashed() || !car->voyager() || !car->voyager()->route()) return false;
  PathRoute* road = car->voyager()->route();
  const eng::Vec2 bus = HalfExtents(car->gameObject());
  const float dt = std::max(eng::Time::deltaTime, 1e-3f);

  struct Other {
    eng::Vec3 pos, vel, right, fwd;
    eng::Vec2 half;
  };
  Other others[128];
  int count = 0;
  std::unordered_map<uint32_t, eng::Vec3> seen;
  for (auto& ref : VehicleBase::allVehicles()) {
    VehicleBase* v = ref.get();
    if (!v || !v->gameObject()->CompareTag(ZellTags::EnemyCar) || count == 128) continue;
    eng::Transform* t = v->transform();
    const eng::Vec3 p = t->position();
    const uint32_t id = v->handle().index;
    auto last = _lastPos.find(id);
    // A vehicle with no stored position counts as standing still until the next call.
    eng::Vec3 vel = last == _lastPos.end() ? eng::Vec3(0) : (p - last->second) / dt;
    if (glm::length(vel) > 60) vel = eng::Vec3(0);  // a shuttle jumping back to its lane's start
    seen[id] = p;
    others[count++] = {p, vel, t->right(), t->forward(), HalfExtents(v->gameObject())};
  }
  // Replacing the whole map drops vehicles that are gone, so a reused index cannot inherit an old
  // position.
  _lastPos = std::move(seen);

  // Holding is safe when the bus could still brake after one more step, or when it clears the
  // danger by holding on.
  auto meets = [&](bool brakeAfterStep) {
    float d = car->distance(), speed = car->curSpeed();
    RouteInfo info;
    for (float tau = step; tau <= horizon; tau += step) {
      // The first step accelerates even in the braking run, since holding now still takes effect
      // before the brake can.
      if (brakeAfterStep && tau > step) speed = std::max(speed - car->acceleration() * step, 0.f);
      else speed = std::min(speed + car->acceleration() * step, car->topSpeed());
      d += speed * step;
      road->GetRouteInfo(d, info);
      const eng::Vec3 fwd = glm::length(info.facing) > 0.05f ? glm::normalize(info.facing) : car->transform()->forward();
      const eng::Vec3 right(fwd.z, 0, -fwd.x);
      for (int i = 0; i < count; ++i) {
        const Other& o = others[i];
        const eng::Vec3 at = o.pos + o.vel * tau - info.position;
        // Projects the other box onto the bus's axes. A car with half sizes 1 and 2.5 crossing at
        // a right angle reaches 1 along the road and 2.5 across it.
        const float alongFwd = std::fabs(glm::dot(o.fwd, fwd)) * o.half.y + std::fabs(glm::dot(o.right, fwd)) * o.half.x;
        const float alongRight = std::fabs(glm::dot(o.fwd, right)) * o.half.y + std::fabs(glm::dot(o.right, right)) * o.half.x;
        // Both axes must overlap, margins included: two parallel boxes of half sizes 1.5 and 2.5
        // meet when closer than 6 along and 3.4 across.
        if (std::fabs(glm::dot(at, fwd)) < bus.y + alongFwd + 1.0f && std::fabs(glm::dot(at, right)) < bus.x + alongRight + 0.4f)
          return true;
      }
      // Once the bus has stopped, later traffic is not counted against holding.
      if (brakeAfterStep && speed <= 0) break;
    }
    return false;
  };
  return !meets(true) || !meets(false);
}

