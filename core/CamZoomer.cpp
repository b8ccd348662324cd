/*
 * Runs two tweens that carry the follower's posZooming and rotZooming to this preset's pos and rot
 * over dur. CamFollower calls Zooming when the preset becomes current and Stop when another
 * replaces it.
 */
#include "core/CamZoomer.h"

#include "core/CamFollower.h"
#include "platform/core/Reflect.h"

void CamZoomer::Zooming(CamFollower& cam) {
  Stop();
  // A preset with its own target also redirects the camera and turns smoothing on, so it glides to
  // the new subject. Stop does not undo these settings.
  if (tlTgt) {
    cam.player = tlTgt;
    cam.offsetStandPos = eng::Vec3(0);
    cam.smoothZoomingSpeed = 0.2f;
  }
  if (_zeroOffset) {
    cam.offsetStandPos = eng::Vec3(0);
    cam.offsetStandRotate = eng::Vec3(0);
  }
  // The rotation offset blends per component, as a vector.
  eng::Ref<CamFollower> target = &cam;
  // The lambdas hold a Ref and test it on each use, because the tween may still run after the
  // camera is gone.
  _twZoomingPos = eng::Tween::To([target] { return target ? target->posZooming : eng::Vec3(0); },
                                 [target](eng::Vec3 v) {
                                   if (target) target->posZooming = v;
                                 },
                                 pos, dur)
                      .SetEase(ease)
                      .SetTarget(&cam);
  _twZoomingRot = eng::Tween::To([target] { return target ? target->rotZooming : eng::Vec3(0); },
                                 [target](eng::Vec3 v) {
                                   if (target) target->rotZooming = v;
                                 },
                                 rot, dur)
                      .SetEase(ease)
                      .SetTarget(&cam);
}

void CamZoomer::Stop() {
  _twZoomingPos.Kill();
  _twZoomingRot.Kill();
}

ENG_REGISTER_COMPONENT(CamZoomer);
