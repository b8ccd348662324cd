#pragma once
// The driver figure: hands on the wheel while driving, thrown backwards limp by a crash.
#include <vector>

#include "bus/IVictim.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Ragdoll.h"

class PuppetDriver : public eng::Component, public IVictim {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_forceCrash", &PuppetDriver::_forceCrash).Add("_arrBindHand2", &PuppetDriver::_arrBindHand2);
  }

  void Start() override;
  void FixedUpdate() override;
  void OnCrashed() override;
  void Recover() override;

  eng::Ragdoll* ragdoll() const { return _ragdoll.get(); }

  float _forceCrash = 10;
  // Left and right hand targets on the steering wheel.
  std::vector<eng::Ref<eng::GameObject>> _arrBindHand2;

 private:
  void BindHands(bool bind);

  bool _needCrash = false;
  eng::Ref<eng::Ragdoll> _ragdoll;
};
