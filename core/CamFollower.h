#pragma once
// Keeps the one camera at a fixed offset from its target (the bus, or the park avatar) with a fixed
// orientation. Zoom presets blend extra offsets in so that switching modes glides.
#include "core/CamZoomer.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

class CamFollower : public SingletonMonoBase<CamFollower> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("player", &CamFollower::player)
        .Add("useHandleFollow", &CamFollower::useHandleFollow)
        .Add("offsetStandPos", &CamFollower::offsetStandPos)
        .Add("offsetStandRotate", &CamFollower::offsetStandRotate)
        .Add("smoothZoomingSpeed", &CamFollower::smoothZoomingSpeed)
        .Add("posZooming", &CamFollower::posZooming)
        .Add("rotZooming", &CamFollower::rotZooming)
        .Add("isFollower", &CamFollower::isFollower);
  }

  void LateUpdate() override;

  // Places and turns the camera once.
  void Following();
  // Applies a preset; null leaves the extra offsets where they are.
  void Zooming(CamZoomer* zoomer);
  CamZoomer* curZoomer() const;
  static eng::Vec3 SmoothDamp(const eng::Vec3& current, const eng::Vec3& target, eng::Vec3& velocity, float smoothTime,
                              float dt);

  eng::Ref<eng::GameObject> player;
  bool useHandleFollow = true;
  eng::Vec3 offsetStandPos{0};
  eng::Vec3 offsetStandRotate{0};
  float smoothZoomingSpeed = -1;
  eng::Vec3 smoothVelocity{0};
  eng::Vec3 posZooming{0};
  eng::Vec3 rotZooming{0};
  bool isFollower = true;

 private:
  eng::Ref<CamZoomer> _curZoomer;
};
