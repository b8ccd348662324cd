#pragma once
#include "bus/IEnemy.h"
#include "bus/LoopVehicle.h"
#include "platform/core/GameObject.h"

namespace eng {
class Rigidbody;
}

// Shuttles across the bus's road; its lane ends are authored in world space.
class CrossCar : public LoopVehicle, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    LoopVehicle::Reflect(f);
    f.Add("objCrossRoad", &CrossCar::objCrossRoad);
  }
  void Awake() override;
  void OnHit(const eng::Vec3& direction) override { OnCrashed(); }

  eng::Ref<eng::GameObject> objCrossRoad;  // kept from level making

 private:
  eng::Ref<eng::Rigidbody> _rbCar;
};
