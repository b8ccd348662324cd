#pragma once
// A camera preset: blends the follower's extra position and rotation offsets to its own values.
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
        .Add("tlTgt", &CamZoomer::tlTgt);
  }

  void Zooming(CamFollower& cam);
  void Stop();

  bool _zeroOffset = false;
  float dur = 0.2f;
  eng::Vec3 pos{0};
  eng::Vec3 rot{0};
  eng::Ref<eng::GameObject> tlTgt;
};
