/*
 * Starts at the lane's beginning, moves straight to its end and calls OnMoveEnd there, which by
 * default destroys the object.
 */
#include "bus/OneWayVehicle.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void OneWayVehicle::InitVehicle() {
  if (!_lockFacing) FaceLane();
  transform()->SetLocalPosition(tlBegin);
}

void OneWayVehicle::Moving() {
  const eng::Vec3 next = eng::MoveTowards(transform()->localPosition(), tlEnd, _curVelocity * eng::Time::deltaTime);
  const eng::Vec3 left = next - tlEnd;
  // Compares squared length, so arrival means within 1e-5 units. An override that keeps the object
  // is called again on each later move.
  if (glm::dot(left, left) < 1e-10f) {
    OnMoveEnd();
    return;
  }
  transform()->SetLocalPosition(next);
}

void OneWayVehicle::OnMoveEnd() { eng::Destroy(gameObject()); }

ENG_REGISTER_COMPONENT(OneWayVehicle);
