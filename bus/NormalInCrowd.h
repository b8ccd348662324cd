/*
 * Holds the reflected settings of a crowd member and the two references its Start looks up.
 */
#pragma once
// A person walking in a crowd with a simple body: the bus knocks it over.
#include "bus/IEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Ragdoll.h"

class VehicleBase;

class NormalInCrowd : public eng::Component, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_stayWhileCrashed", &NormalInCrowd::_stayWhileCrashed)
        .Add("_objOutlook", &NormalInCrowd::_objOutlook)
        .Add("_sizeRange", &NormalInCrowd::_sizeRange);
  }

  void Start() override;
  void Update() override;
  void OnHit(const eng::Vec3& direction) override;

  // When set, a hit leaves the person in place until the delayed destroy instead of calling the
  // vehicle's OnCrashed.
  bool _stayWhileCrashed = false;
  eng::Ref<eng::GameObject> _objOutlook;
  // Smallest and largest scale of the outlook; equal values give a fixed size.
  eng::Vec2 _sizeRange{1, 1};

 private:
  // Null on an object without a vehicle, whose animation speed is then 0.
  eng::Ref<VehicleBase> _vehicle;
  eng::Ref<eng::Animator> _animator;
};
