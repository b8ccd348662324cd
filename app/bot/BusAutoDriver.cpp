#include "app/bot/BusAutoDriver.h"

#include <algorithm>
#include <cmath>

#include "app/bot/BotFinger.h"
#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/PathRoute.h"
#include "bus/RouteInfo.h"
#include "bus/VehicleBase.h"
#include "core/ZellTags.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"

namespace {

// Half sizes of an object's box along its own right and forward axes.
eng::Vec2 HalfExtents(const eng::GameObject* g) {
  const auto* box = g->GetComponent<eng::BoxCollider>();
  if (!box) return {1.5f, 2.5f};
  const eng::Vec3 s = box->size() * g->transform()->lossyScale() * 0.5f;
  return {s.x, s.z};
}

}  // namespace

void BusAutoDriver::Reset() {
  _lastPos.clear();
  _stops.clear();
  _stopsRoad = nullptr;
  _waited = 0;
  if (_holding) BotFinger::Up(0, {1, 1});
  _holding = false;
}

void BusAutoDriver::Drive() {
  const bool hold = HoldingIsSafe() && !WantsToStop();
  if (hold && !_holding) BotFinger::Down(0, {1, 1});
  if (!hold && _holding) BotFinger::Up(0, {1, 1});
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
    if (!v || count == 128) continue;
    eng::GameObject* g = v->gameObject();
    if (!g->CompareTag(ZellTags::EnemyCar) && !g->CompareTag(ZellTags::Enemy)) continue;
    eng::Transform* t = v->transform();
    const eng::Vec3 p = t->position();
    const uint32_t id = v->handle().index;
    auto last = _lastPos.find(id);
    eng::Vec3 vel = last == _lastPos.end() ? eng::Vec3(0) : (p - last->second) / dt;
    if (glm::length(vel) > 60) vel = eng::Vec3(0);  // a shuttle jumping back to its lane's start
    seen[id] = p;
    others[count++] = {p, vel, t->right(), t->forward(), HalfExtents(v->gameObject())};
  }
  _lastPos = std::move(seen);

  // Holding is safe when the bus could still brake after one more step, or when it clears the
  // danger by holding on.
  auto meets = [&](bool brakeAfterStep) {
    float d = car->distance(), speed = car->curSpeed();
    RouteInfo info;
    for (float tau = step; tau <= horizon; tau += step) {
      if (brakeAfterStep && tau > step)
        speed = std::max(speed - car->acceleration() * step, 0.f);
      else
        speed = std::min(speed + car->acceleration() * step, car->topSpeed());
      d += speed * step;
      road->GetRouteInfo(d, info);
      const eng::Vec3 fwd =
          glm::length(info.facing) > 0.05f ? glm::normalize(info.facing) : car->transform()->forward();
      const eng::Vec3 right(fwd.z, 0, -fwd.x);
      for (int i = 0; i < count; ++i) {
        const Other& o = others[i];
        const eng::Vec3 at = o.pos + o.vel * tau - info.position;
        const float alongFwd =
            std::fabs(glm::dot(o.fwd, fwd)) * o.half.y + std::fabs(glm::dot(o.right, fwd)) * o.half.x;
        const float alongRight =
            std::fabs(glm::dot(o.fwd, right)) * o.half.y + std::fabs(glm::dot(o.right, right)) * o.half.x;
        if (std::fabs(glm::dot(at, fwd)) < bus.y + alongFwd + 1.0f &&
            std::fabs(glm::dot(at, right)) < bus.x + alongRight + 0.4f)
          return true;
      }
      if (brakeAfterStep && speed <= 0) break;
    }
    return false;
  };
  return !meets(true) || !meets(false);
}

// Each station's place along the road, from the nearest road point one unit apart.
void BusAutoDriver::FindStations(PathRoute* road) {
  _stops.clear();
  _stopsRoad = road;
  const BusGameManager* manager = BusGameManager::inst.get();
  eng::GameObject* level = manager ? manager->objLv() : nullptr;
  if (!level) return;
  std::vector<BusStation*> stations;
  level->GetComponentsInChildren(stations, true);
  for (BusStation* st : stations) {
    RouteInfo info;  // the lookup cursor only moves forward: a new one for every scan
    const eng::Vec3 at = st->transform()->position();
    float best = 1e9f, bestD = 0;
    for (float d = 0; d <= road->distance(); d += 1) {
      road->GetRouteInfo(d, info);
      eng::Vec3 gap = info.position - at;
      gap.y = 0;
      if (glm::dot(gap, gap) < best) {
        best = glm::dot(gap, gap);
        bestD = d;
      }
    }
    _stops.push_back({st, bestD, false});
  }
}

// Lets go so that the bus comes to rest beside the next station, and stays off the pedal there
// until nobody of that station is still running for the door (or the wait runs out).
bool BusAutoDriver::WantsToStop() {
  ExpressCar* car = ExpressCar::inst.get();
  Bus* bus = Bus::inst.get();
  PathRoute* road = car && car->voyager() ? car->voyager()->route() : nullptr;
  if (!road || !bus) return false;
  if (road != _stopsRoad) FindStations(road);
  const float d = car->distance(), speed = car->curSpeed();
  for (Stop& s : _stops) {
    BusStation* st = s.station.get();
    if (s.served || !st) continue;
    if (bus->curStation() == st) {
      if (speed > 0) return true;
      _waited += eng::Time::deltaTime;
      bool running = false;
      for (auto& p : st->passengers())
        if (p && (p->state() == PassengerState::TRACK || p->state() == PassengerState::FREE)) running = true;
      if (running && _waited < maxWaitAtStation) return true;
      s.served = true;
      _waited = 0;
      return false;
    }
    if (d > s.distance + 8 || (speed <= 0 && d > s.distance - 3)) {
      s.served = true;  // driven past, or standing beside it with the door never meeting it
      continue;
    }
    const float brake = speed * speed / (2 * std::max(car->acceleration(), 1e-3f));
    return s.distance + 1 - d <= brake;
  }
  return false;
}
