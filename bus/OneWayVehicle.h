#pragma once
#include "bus/VehicleBase.h"

// Drives once along a straight lane and goes at its end.
class OneWayVehicle : public VehicleBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    VehicleBase::Reflect(f);
    f.Add("deltaTime2Crash", &OneWayVehicle::deltaTime2Crash).Add("_lockFacing", &OneWayVehicle::_lockFacing);
  }
  void InitVehicle() override;
  void Moving() override;
  virtual void OnMoveEnd();

  float deltaTime2Crash = 0;  // kept from level making

 protected:
  bool _lockFacing = false;
};
