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

  void FixedUpdate() override;
  void OnCrashed() override;
  void Recover() override;
  bool needCrash() const { return _needCrash; }

  float _forceCrash = 10;

 private:
  bool _needCrash = false;
  eng::Vec3 _localPos{0};
  eng::Quat _localRot{1, 0, 0, 0};
};
