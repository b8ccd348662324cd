/*
 * Hands the lane ends, the desired velocity and the frame time to a LaneLoop and places the
 * vehicle where it says.
 */
#include "bus/LoopVehicle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"

void LoopVehicle::InitVehicle() {
  FaceLane();
  _loop.Init(tlBegin, tlEnd, transform()->localPosition(), desireVelocity);
}

void LoopVehicle::Moving() { transform()->SetLocalPosition(_loop.Step(tlBegin, tlEnd, eng::Time::deltaTime)); }

ENG_REGISTER_COMPONENT(LoopVehicle);
