#pragma once
// Pop-in / pop-out of its own: whenever its object becomes active it grows from nothing to its own
// scale, stays `_duration` seconds and shrinks away again.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AutoBackFader : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_duration", &AutoBackFader::_duration);
  }

  static constexpr float POP_DURATION = 0.33f;

  void OnEnable() override;
  void OnDestroy() override { _tlFade.Kill(); }
  const eng::Vec3& targetValue() const { return _targetValue; }

  float _duration = 1;  // seconds between the pop-in and the pop-out starting

 private:
  // The object's own scale, taken the first time it is enabled: a pooled effect comes back
  // shrunk to nothing and must grow to its real size again.
  eng::Vec3 _targetValue{1};
  bool _hasTarget = false;
  eng::Tween _tlPop, _tlFade;
};
