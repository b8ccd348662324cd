/*
 * Moves an object along its road by a single number, the distance driven. Each frame ProcessMove
 * advances it, looks it up through a cursor kept between frames, and writes the position and
 * facing to the transform. Teleport, Rollback and InitRoute drop the cursor, because the lookup
 * walks forward only and could not follow a distance that jumps back.
 */
#include "bus/PathVoyager.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

float PathVoyager::ratio() const {
  PathRoute* r = _route.get();
  return r ? _distanceFromBegin / r->distance() : 0.f;
}

eng::Vec3 PathVoyager::facing() const { return _hasRouteInfo ? _curRouteInfo.facing : transform()->forward(); }

void PathVoyager::InitRoute(PathRoute* route) {
  _route = route;
  _distanceFromBegin = 0;
  _hasRouteInfo = false;
}

void PathVoyager::Teleport(float distance) {
  _distanceFromBegin = distance;
  _hasRouteInfo = false;
}

void PathVoyager::Rollback(float delta) {
  _distanceFromBegin -= delta;
  _hasRouteInfo = false;
}

float PathVoyager::VirtualDistanceClosest(const eng::Vec3& pos) const {
  PathRoute* r = _route.get();
  return r ? r->GetClosestDistanceAlongPath(pos) : 0.f;
}

void PathVoyager::SmoothingFacing(const eng::Vec3& direction) {
  // This compares a squared length, so a direction shorter than 0.05 leaves the object facing as
  // it did.
  if (glm::dot(direction, direction) < 0.0025f) return;
  transform()->SetForward(direction);
}

void PathVoyager::ProcessMove() {
  if (pause) return;
  PathRoute* r = _route.get();
  if (!r) return;
  _distanceFromBegin += speed * eng::Time::deltaTime;
  // The distance itself is not clamped, so the handler is called on every further move made past
  // the end.
  if (_distanceFromBegin > r->distance() && OnTerminusEnd) OnTerminusEnd();
  if (!_route) return;  // the handler may have taken the road away
  if (!_hasRouteInfo) {
    _curRouteInfo = RouteInfo{};
    _hasRouteInfo = true;
  }
  r->CalculateRatio(std::min(_distanceFromBegin, r->distance()), _curRouteInfo);
  r->BakeRouteInfo(_curRouteInfo);
  transform()->SetPosition(_curRouteInfo.position);
  SmoothingFacing(_curRouteInfo.facing);
  if (OnPosUpdate) OnPosUpdate();
}

ENG_REGISTER_COMPONENT(PathVoyager);
