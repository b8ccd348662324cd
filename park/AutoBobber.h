#pragma once
// A marker that bobs up and down over its place for ever (the guide arrow), on scaled time.
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class AutoBobber : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_height", &AutoBobber::_height).Add("_duration", &AutoBobber::_duration);
  }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  float _height = 0.6f;     // how far it rises above its resting place
  float _duration = 0.45f;  // seconds up, as many down

 private:
  eng::Tween _tlBob;
  eng::Vec3 _posRest{0};  // the authored local position
};
