#pragma once
// The bus's knock reaction: a tilt of 20 degrees about its forward axis, eased back to level.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"

class HitShaker : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_curveShake", &HitShaker::_curveShake).Add("_duration", &HitShaker::_duration);
  }

  void OnDestroy() override { _twShake.Kill(); }
  void PlayShake();
  // Level at once, without a shake running.
  void Stop();
  bool isShaking() const { return _twShake.IsActive(); }

  eng::Ease _curveShake = eng::Ease::OutQuad;
  float _duration = 0.4f;

 private:
  eng::Tween _twShake;
};
