#include "park/GuideCamProbe.h"

#include <algorithm>

#include "bus/EmojiPlayer.h"
#include "core/CamFollower.h"
#include "park/ParkPlayer.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/UITimers.h"

namespace {
// Bus mode's emoji asks through its hook whether a point is on screen.
const bool kScreenHooked = (EmojiPlayer::isTargetInScreen = &GuideCamProbe::IsTargetInScreen, true);
}  // namespace

bool GuideCamProbe::IsTargetInScreen(const eng::Vec3& position) {
  const eng::Camera* cam = eng::Camera::main();
  return cam && IsScreenPointInLimit(cam->WorldToScreenPoint(position));
}

bool GuideCamProbe::IsScreenPointInLimit(const eng::Vec3& screen) {
  if (screen.z <= 0) return false;  // behind the camera the projection mirrors onto the screen
  const double w = std::max(eng::Screen::width, 1), h = std::max(eng::Screen::height, 1);
  // 1 − y / h, written so that a point on an edge pixel row lands on the edge exactly.
  const double fx = screen.x / w, fy = (h - screen.y) / h;
  return RATIO_4_SCREEN_LIMIT.Contains(fx, fy);
}

// A trip still running is cut short and gives the joystick and the camera back first, so the next
// trip cannot remember the probe itself as the camera's target.
void GuideCamProbe::DoGuide(const eng::Vec3& position) {
  if (_tlMover.IsActive()) {
    _tlMover.Kill();
    GiveBack();
  }
  hasGuided = false;
  _posTarget = position;
  CancelDelay();
  _delayTimer = eng::UITimers::CallLater(
      _delay,
      [this] {
        _delayTimer = 0;
        StartTrip();
      },
      this);
}

void GuideCamProbe::CancelDelay() {
  if (_delayTimer) eng::UITimers::Remove(_delayTimer);
  _delayTimer = 0;
}

// There and back: the camera follows the probe from the avatar to the target and home again.
void GuideCamProbe::StartTrip() {
  hasGuided = IsTargetInScreen(_posTarget);
  if (hasGuided) return;
  eng::Transform* self = transform();
  CamFollower* cam = CamFollower::inst.get();
  if (ParkPlayer* player = ParkPlayer::inst.get()) {
    self->SetPositionAndRotation(player->transform()->position(), player->transform()->rotation());
    player->LockJoystick(BreakJoyStickType::GUIDE);
    _lockingJoystick = true;
  } else if (cam && cam->player) {
    self->SetPosition(cam->player->transform()->position());
  }
  if (cam) {
    _tfLastPlayerInCam = cam->player;
    cam->player = gameObject();
  }
  const float oneWay = std::min(glm::distance(self->position(), _posTarget) / std::max(_speed, 1e-3f), _maxDur);
  _tlMover = eng::Tween::Move(self, _posTarget, oneWay)
                 ->SetEase(_easeMover)
                 ->SetLoops(2, eng::LoopType::Yoyo)
                 ->OnComplete([this] { EndTrip(); });
}

void GuideCamProbe::EndTrip() {
  hasGuided = true;
  _tlMover.Kill();
  GiveBack();
}

void GuideCamProbe::GiveBack() {
  UnlockJoystick();
  CamFollower* cam = CamFollower::inst.get();
  if (cam && cam->player.get() == gameObject()) cam->player = _tfLastPlayerInCam;
  _tfLastPlayerInCam.Reset();
}

void GuideCamProbe::UnlockJoystick() {
  if (!_lockingJoystick) return;
  _lockingJoystick = false;
  if (ParkPlayer* player = ParkPlayer::inst.get()) player->UnlockJoystick(BreakJoyStickType::GUIDE);
}

// A trip cut short gives the joystick and the camera back.
void GuideCamProbe::OnDestroy() {
  CancelDelay();
  if (_tlMover.IsActive()) {
    _tlMover.Kill();
    GiveBack();
  }
}

ENG_REGISTER_COMPONENT(GuideCamProbe);
