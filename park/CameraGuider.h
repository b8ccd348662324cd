#pragma once
// Guide tree: flies the camera to a target that is off screen and back; Running until it has been
// shown. Failure without the camera probe or a target.
#include "platform/bt/Action.h"
#include "platform/bt/Shared.h"
#include "platform/core/Object.h"

class GuideCamProbe;

class CameraGuider : public eng::bt::Action {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("tlTarget", &CameraGuider::tlTarget);
  }
  void OnStart() override;
  eng::bt::Status OnUpdate() override;
  void OnReset() override { _probeGuider.Reset(); }

  eng::bt::SharedObject tlTarget;

 private:
  eng::Ref<GuideCamProbe> _probeGuider;
};
