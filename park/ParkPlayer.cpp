/*
 * Moves the avatar by joystick and decides when it may invest. Each Update either walks or, with
 * the stick at rest, glides towards a follow target and arms the delayed showing of the investing
 * object; the carried stack is aligned afterwards. LateUpdate then measures the distance really
 * covered for the animator. Locks from several sources share one bit mask, and the stick is shown
 * only while that mask is empty.
 */
#include "park/ParkPlayer.h"

#include <algorithm>
#include <string>

#include "core/CamFollower.h"
#include "park/VirtualStacker.h"
#include "platform/anim/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/CharacterController.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UITimers.h"

namespace {
const std::string kSpeed = "speed";
// Shorter stick vectors count as no input, which also keeps the division by the length away from
// zero.
constexpr float kMinStickLength = 1e-5f;
constexpr float kStandingSqr = 0.0025f;
}  // namespace

void ParkPlayer::Awake() { SingletonMonoBase<ParkPlayer>::Awake(); }

void ParkPlayer::Start() {
  _posLastFrame = transform()->position();
  UpdateJoystick();
}

void ParkPlayer::OnDestroy() {
  // The pending timer's callback uses this object, so it must not outlive it.
  eng::UITimers::RemoveAll(this);
  SingletonMonoBase<ParkPlayer>::OnDestroy();
}

VirtualStacker* ParkPlayer::moneyStack() const { return _moneyStack.get(); }
eng::Transform* ParkPlayer::followTarget() const { return _tlAlign2.get(); }

// Each reason owns one bit, so locking twice for the same reason needs only one unlock. Reasons
// with values 0 and 2 give a mask of 5; unlocking 0 leaves 4 and the stick stays hidden.
void ParkPlayer::LockJoystick(BreakJoyStickType type) {
  _markBreakedStick |= 1 << static_cast<int>(type);
  UpdateJoystick();
}

void ParkPlayer::UnlockJoystick(BreakJoyStickType type) {
  _markBreakedStick &= ~(1 << static_cast<int>(type));
  UpdateJoystick();
}

void ParkPlayer::UpdateJoystick() {
  if (eng::GameObject* obj = _objJoystick.get()) obj->SetActive(_markBreakedStick == 0);
  // A finger still on the stick must not keep the avatar walking.
  if (_markBreakedStick != 0 && _stick) _stick->Release();
}

void ParkPlayer::LogJoystickState() const { eng::Log::Info("Joystick state is {}", _markBreakedStick); }

void ParkPlayer::WorkingInPark() {
  if (CamFollower* cam = CamFollower::inst.get()) {
    cam->player = gameObject();
    cam->useHandleFollow = false;
  }
  UnlockJoystick(BreakJoyStickType::DUTY);
}

void ParkPlayer::OffDutyInPark() { LockJoystick(BreakJoyStickType::DUTY); }

void ParkPlayer::Teleport(eng::Transform* tfTgt) {
  if (!tfTgt) return;
  transform()->SetPositionAndRotation(tfTgt->position(), tfTgt->rotation());
  _posLastFrame = tfTgt->position();  // a jump is no walk for the animator
}

void ParkPlayer::FollowTarget(eng::Transform* tlTarget, float speed) {
  _tlAlign2 = tlTarget;
  _speedAlign = speed;
}

// A null argument stops any following; otherwise only the current target is dropped, so a late
// call for an old target does not cancel a newer one.
void ParkPlayer::StopFollow(eng::Transform* tlTarget) {
  if (!tlTarget || _tlAlign2.get() == tlTarget) _tlAlign2.Reset();
}

eng::Vec3 ParkPlayer::ReadDirection() const {
  eng::GameObject* obj = _objJoystick.get();
  eng::Joystick* stick = _stick.get();
  // A hidden joystick reads as no input, so a lock also stops walking.
  if (!obj || !obj->activeInHierarchy() || !stick) return eng::Vec3(0);
  const eng::Vec3 dir(stick->horizontal(), 0, stick->vertical());
  const float len = glm::length(dir);
  // How far the stick is pushed does not change the speed.
  return len <= kMinStickLength ? eng::Vec3(0) : dir / len;
}

void ParkPlayer::Update() {
  const float dt = eng::Time::deltaTime;
  const eng::Vec3 dir = ReadDirection();
  // The direction is either zero or of length one, so its square falls clearly on one side of the
  // threshold.
  if (glm::dot(dir, dir) < kStandingSqr) {
    Glide(dt);
    _curSpeed = 0;
    ArmShowCFO();
  } else {
    HideCFO();
    _curSpeed = _desireSpeed;
    Walk(dir, dt);
  }
  // The carried stack follows the avatar in the same frame.
  if (VirtualStacker* stack = _moneyStack.get()) stack->Align();
}

void ParkPlayer::LateUpdate() {
  const eng::Vec3 pos = transform()->position();
  const float dt = eng::Time::deltaTime;
  // Uses the real displacement, so an avatar held back by an obstacle slows its animation and a
  // gliding one still animates. A zero time step is skipped to avoid dividing by it.
  if (eng::Animator* anm = _anmChar.get(); anm && dt > 0) anm->SetFloat(kSpeed, glm::length(pos - _posLastFrame) / dt);
  _posLastFrame = pos;
}

void ParkPlayer::Walk(const eng::Vec3& dir, float dt) {
  eng::Transform* t = transform();
  t->SetRotation(eng::LookRotation(dir));
  const eng::Vec3 delta = dir * _curSpeed * dt;
  if (eng::CharacterController* cc = _controller.get())
    cc->Move(delta);
  else
    t->Translate(delta);
}

void ParkPlayer::Glide(float dt) {
  eng::Transform* target = _tlAlign2.get();
  if (!target) return;
  const float k = _speedAlign * dt;
  // Covers a share of the remaining way each frame: speed 5 and a step of 0.02 s give 0.1. The
  // clamp keeps a long frame from overshooting the target.
  const float kc = std::clamp(k, 0.0f, 1.0f);
  eng::Transform* t = transform();
  t->SetPositionAndRotation(glm::mix(t->position(), target->position(), kc),
                            glm::slerp(t->rotation(), target->rotation(), kc));
}

void ParkPlayer::ArmShowCFO() {
  // This runs every standing frame; without the flag the timer would be armed again and again. The
  // flag stays set after the timer fires, until the next step clears it.
  if (_delayingShowCFO) return;
  _delayingShowCFO = true;
  _timerShowCFO = eng::UITimers::CallLater(
      _delayUseCFO,
      [this] {
        _timerShowCFO = 0;
        if (eng::GameObject* cfo = _objCFO.get()) cfo->SetActive(true);
      },
      this);
}

// Runs on every walking frame, so it must cope with no timer pending. Hiding the object also ends
// a running payment through ParkCFO::OnDisable.
void ParkPlayer::HideCFO() {
  _delayingShowCFO = false;
  if (_timerShowCFO) {
    eng::UITimers::Remove(_timerShowCFO);
    _timerShowCFO = 0;
  }
  if (eng::GameObject* cfo = _objCFO.get()) cfo->SetActive(false);
}

ENG_REGISTER_COMPONENT(ParkPlayer);
