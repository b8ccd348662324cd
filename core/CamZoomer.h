#pragma once
// A camera preset: blends the follower's extra position and rotation offsets to its own values.
#include "platform/anim/Ease.h"
#include "platform/anim/Tween.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class CamFollower;

class CamZoomer : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_zeroOffset", &CamZoomer::_zeroOffset)
        .Add("dur", &CamZoomer::dur)
        .Add("pos", &CamZoomer::pos)
        .Add("rot", &CamZoomer::rot)
        .Add("ease", &CamZoomer::ease)
        .Add("tlTgt", &CamZoomer::tlTgt);
  }

  void Zooming(CamFollower& cam);
  void Stop();
  void OnDestroy() override { Stop(); }

  bool _zeroOffset = false;
  float dur = 0.2f;
  eng::Vec3 pos{0};
  eng::Vec3 rot{0};
  eng::Ease ease = eng::Ease::Linear;  // as its number in content files
  eng::Ref<eng::GameObject> tlTgt;

 private:
  eng::Tween _twZoomingPos, _twZoomingRot;
};
