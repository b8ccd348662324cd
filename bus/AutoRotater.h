#pragma once
// A decoration that turns for ever between two orientations, holding still while traffic is
// frozen after a crash.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AutoRotater : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("from", &AutoRotater::from)
        .Add("to", &AutoRotater::to)
        .Add("duration", &AutoRotater::duration)
        .Add("loopType", &AutoRotater::loopType);
  }

  void Start() override;
  void Update() override;
  void OnDestroy() override { _tween.Kill(); }
  bool isTurning() const { return _tween.IsPlaying(); }

  eng::Vec3 from{0};
  eng::Vec3 to{0, 360, 0};
  float duration = 1;
  eng::LoopType loopType = eng::LoopType::Restart;

 private:
  eng::Tween _tween;
};
