/*
 * Writes the preset into the follower's zoom offsets, after giving it another target or clearing
 * its standing offsets where the preset asks for that.
 */
#include "bus/CamZoomer.h"

#include "bus/CamFollower.h"
#include "platform/core/Reflect.h"

void CamZoomer::Zooming(CamFollower& cam) {
  Stop();
  if (tlTgt) {
    cam.player = tlTgt;
    cam.offsetStandPos = eng::Vec3(0);
    cam.smoothZoomingSpeed = 0.2f;
  }
  if (_zeroOffset) {
    cam.offsetStandPos = eng::Vec3(0);
    cam.offsetStandRotate = eng::Vec3(0);
  }
  cam.posZooming = pos;
  cam.rotZooming = rot;
}

void CamZoomer::Stop() {}

ENG_REGISTER_COMPONENT(CamZoomer);
