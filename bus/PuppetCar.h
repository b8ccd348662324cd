#pragma once
// A loose part of the bus body that flies off along the crash direction.
#include "bus/IVictim.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PuppetCar : public eng::Component, public IVictim {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_forceCrash", &PuppetCar::_forceCrash);
  }

  void Awake() override;
  void FixedUpdate() override;
  void OnCrashed() override;
  // Back in its place on the bus, held by it, its collider off until the next crash.
  void Recover() override;
  bool needCrash() const { return _needCrash; }

  float _forceCrash = 10;

 private:
  bool _needCrash = false;
  eng::Vec3 _localPos{0};  // its place on the bus, as built
  eng::Quat _localRot{1, 0, 0, 0};
  bool _trigger = false;  // its collider's kind, as built
};
