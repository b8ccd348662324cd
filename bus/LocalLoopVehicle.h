#pragma once
#include "bus/IEnemy.h"
#include "bus/LaneLoop.h"
#include "bus/VehicleBase.h"

// A shuttle on a lane of its own corner of the level, knocked away by the bus.
class LocalLoopVehicle : public VehicleBase, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    VehicleBase::Reflect(f);
  }
  void InitVehicle() override;
  void Moving() override;
  void OnHit(const eng::Vec3& direction) override { OnCrashed(); }

 private:
  LaneLoop _loop;
};
