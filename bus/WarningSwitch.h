#pragma once
// A warning light that goes off once the traffic it warns of has passed its trigger.
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/physics/Ragdoll.h"

class WarningSwitch : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_anmWarning", &WarningSwitch::_anmWarning);
  }

  void Start() override;
  void OnTriggerExit(eng::Collider& other) override;

  eng::Ref<eng::Animator> _anmWarning;
};
