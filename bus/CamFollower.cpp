/*
 * Puts the camera at the player's position plus standing and zoom offsets along the world axes,
 * after the frame's updates. With useHandleFollow set, Following must be called from elsewhere.
 */
#include "bus/CamFollower.h"

#include "platform/core/Reflect.h"

CamZoomer* CamFollower::curZoomer() const { return _curZoomer.get(); }

void CamFollower::LateUpdate() {
  if (!useHandleFollow) Following();
}

void CamFollower::Following() {
  if (!isFollower || !player) return;
  eng::Vec3 goal = player->transform()->position() + offsetStandPos + posZooming;
  transform()->SetPosition(goal);
  transform()->SetEulerAngles(offsetStandRotate + rotZooming);
}

void CamFollower::Zooming(CamZoomer* zoomer) {
  if (_curZoomer.get() == zoomer) return;
  _curZoomer = zoomer;
}

ENG_REGISTER_COMPONENT(CamFollower);
