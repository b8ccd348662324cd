#include "park/GuideCamProbe.h"

#include <algorithm>

#include "bus/CamFollower.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UITimers.h"

bool GuideCamProbe::IsTargetInScreen(const eng::Vec3& position) {
  const eng::Camera* cam = eng::Camera::main();
  if (!cam) return false;
  const eng::Vec3 screen = cam->WorldToScreenPoint(position);
  if (screen.z <= 0) return false;  // behind the camera the projection mirrors onto the screen
  const float fx = screen.x / static_cast<float>(std::max(eng::Screen::width, 1));
  const float fy = 1.f - screen.y / static_cast<float>(std::max(eng::Screen::height, 1));
  return RATIO_4_SCREEN_LIMIT.Contains(fx, fy);
}

void GuideCamProbe::DoGuide(const eng::Vec3& position) {
  _tlMover.Kill();
  hasGuided = false;
  _posTarget = position;
  CancelDelay();
  _delayTimer = eng::UITimers::CallLater(_delay, [this] {
    _delayTimer = 0;
    StartTrip();
  }, this);
}

void GuideCamProbe::CancelDelay() {
  if (_delayTimer) eng::UITimers::Remove(_delayTimer);
  _delayTimer = 0;
}

void GuideCamProbe::StartTrip() {
  hasGuided = IsTargetInScreen(_posTarget);
  if (hasGuided) return;
}

void GuideCamProbe::EndTrip() {
  hasGuided = true;
  _tlMover.Kill();
  CamFollower* cam = CamFollower::inst.get();
  if (cam && cam->player.get() == gameObject()) cam->player = _tfLastPlayerInCam;
  _tfLastPlayerInCam.Reset();
}

void GuideCamProbe::OnDestroy() {
  CancelDelay();
  _tlMover.Kill();
}

ENG_REGISTER_COMPONENT(GuideCamProbe);
