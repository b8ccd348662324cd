/*
 * Moves the shuttle in local space; InitVehicle must run before Moving, because it sets the loop's
 * starting fraction and speed.
 */
#include "bus/LocalLoopVehicle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LocalLoopVehicle::InitVehicle() {
  FaceLane();
  _loop.Init(tlBegin, tlEnd, transform()->localPosition(), desireVelocity);
}

void LocalLoopVehicle::Moving() { transform()->SetLocalPosition(_loop.Step(tlBegin, tlEnd, eng::Time::deltaTime)); }

ENG_REGISTER_COMPONENT(LocalLoopVehicle);
