#pragma once
// A person walking in a crowd with a ragdoll body: a hit makes it limp and flings it away from
// the crash point on the next physics step.
#include <vector>

#include "bus/IEnemy.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Ragdoll.h"

class VehicleBase;

class PuppetInCrowd : public eng::Component, public IEnemy {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_forceCrash", &PuppetInCrowd::_forceCrash)
        .Add("_objPuppetChar", &PuppetInCrowd::_objPuppetChar)
        .Add("_poolRdm", &PuppetInCrowd::_poolRdm);
  }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnHit(const eng::Vec3& direction) override;

  eng::Ragdoll* ragdoll() const { return _ragdoll.get(); }
  eng::GameObject* look() const { return _objPuppetChar.get(); }
  bool needCrash() const { return _needCrash; }

  float _forceCrash = 0;  // authored, not read
  eng::Ref<eng::GameObject> _objPuppetChar;
  std::vector<eng::Ref<eng::GameObject>> _poolRdm;

 private:
  void ChooseLook();
  void Crash();

  bool _needCrash = false;
  eng::Ref<VehicleBase> _vehicle;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Ragdoll> _ragdoll;
};
