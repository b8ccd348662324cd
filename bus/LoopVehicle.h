#pragma once
#include "bus/LaneLoop.h"
#include "bus/VehicleBase.h"

// Shuttles along a lane for ever, jumping back to its start at the end.
class LoopVehicle : public VehicleBase {
 public:
  template <class F>
  static void Reflect(F& f) {
    VehicleBase::Reflect(f);
  }
  void InitVehicle() override;
  void Moving() override;
  float ratioMove() const { return _loop._ratioMove; }

 protected:
  LaneLoop _loop;
};
