#pragma once
// A staff member who sits at a gate and checks tickets. The component lies on a child of the
// staff member, tagged "Conductor", whose collider meets the seat's volume.
#include "park/ConductorData.h"
#include "platform/anim/Animator.h"
#include "platform/core/Component.h"
#include "platform/core/Transform.h"

class Conductor : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_info", &Conductor::_info).Add("_anmConductor", &Conductor::_anmConductor);
  }

  // Puts the staff member (the parent object) onto the seat, facing as the seat does.
  virtual void Move2Sit(eng::Transform* tlSit);
  virtual void LeaveSit(eng::Transform* tlSit) {}
  virtual void PlayCutTicket();

  const ConductorData& data() const { return _info; }

 protected:
  ConductorData _info;
  eng::Ref<eng::Animator> _anmConductor;
};
