#pragma once
// A light obstacle that flies away when the bus touches it.
#include "bus/IEnemy.h"
#include "platform/core/Component.h"

class NormalCrashAwayItem : public eng::Component, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_forceCrashed", &NormalCrashAwayItem::_forceCrashed);
  }

  void FixedUpdate() override;
  void OnHit(const eng::Vec3& direction) override;
  bool needExplosion() const { return _needExplosion; }

  float _forceCrashed = 10;

 private:
  bool _needExplosion = false;
};
