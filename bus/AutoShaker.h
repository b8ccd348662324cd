#pragma once
// A wobble of its own: whenever its object becomes active it swings about its forward axis from
// `_range`.y to `_range`.x degrees and back, for ever.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AutoShaker : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_range", &AutoShaker::_range).Add("_dur", &AutoShaker::_dur);
  }

  void OnEnable() override;
  void OnDestroy() override { _tlShaker.Kill(); }
  bool isShaking() const { return _tlShaker.IsActive(); }

  eng::Vec2 _range{15, -15};  // x: the swing's far angle, y: the angle it starts from
  float _dur = 0.3f;          // seconds per swing

 private:
  eng::Tween _tlShaker;
};
