/*
 * Each `Moving` call adds velocity times frame time to the distance travelled, then places the
 * vehicle at that point of the road, or ends the move.
 */
#include "bus/BezierPathVehicle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void BezierPathVehicle::Moving() {
  PathRoute* road = path.get();
  if (!road) return;
  _disFromBegin += _curVelocity * eng::Time::deltaTime;
  if (_disFromBegin >= road->distance()) {
    OnMoveEnd();
    return;
  }
  road->CalculateRatio(_disFromBegin, _info4Moving);
  road->BakeRouteInfo(_info4Moving);
  transform()->SetPosition(_info4Moving.position);
  // A near-zero facing gives no direction, so the previous heading stays.
  if (glm::dot(_info4Moving.facing, _info4Moving.facing) > 1e-10f) transform()->SetForward(_info4Moving.facing);
}

ENG_REGISTER_COMPONENT(BezierPathVehicle);
