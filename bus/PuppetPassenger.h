#pragma once
// A passenger's body: a random character look with its ragdoll, limp and flung when the bus
// crashes or knocks the passenger out, upright again on a revive.
#include <vector>

#include "bus/IVictim.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/physics/Ragdoll.h"

class PassengerMover;

class PuppetPassenger : public eng::Component, public IVictim {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_forceCrash", &PuppetPassenger::_forceCrash).Add("_objPuppetChar", &PuppetPassenger::_objPuppetChar);
  }

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  void OnCrashed() override;
  void OnShakeOut(const eng::Vec3& outDirection);
  void Recover() override;
  // Hands the look over to the park: detached and forgotten.
  eng::GameObject* GougOutPuppet();

  eng::Ragdoll* ragdoll() const { return _ragdoll.get(); }
  eng::GameObject* look() const { return _objPuppetChar.get(); }
  bool needCrash() const { return _needCrash; }

  float _forceCrash = 0;  // authored, not read

 private:
  void MakeLook();
  void GoLimp();
  void RestoreBones();

  bool _needCrash = false;
  eng::Ref<eng::GameObject> _objPuppetChar;
  eng::Ref<PassengerMover> _passenger;
  eng::Ref<eng::Animator> _animator;
  eng::Ref<eng::Ragdoll> _ragdoll;
  // The look's bone poses as made, put back when the passenger gets up again.
  std::vector<std::pair<eng::Ref<eng::Transform>, std::pair<eng::Vec3, eng::Quat>>> _restPose;
};
