#pragma once
#include "bus/IEnemy.h"
#include "bus/OneWayVehicle.h"

// A one-way car the bus can knock away (unless its knock strength is 0).
class OneWayCar : public OneWayVehicle, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    OneWayVehicle::Reflect(f);
    f.Add("_destoryOnEnd", &OneWayCar::_destoryOnEnd);
  }
  void OnMoveEnd() override;
  void OnHit(const eng::Vec3& direction) override;

 private:
  bool _destoryOnEnd = false;
};
