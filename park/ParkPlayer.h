#pragma once
// The player's avatar in the park, walked with the on-screen joystick. It carries the park money
// as a stack of notes, collects money with its "Sucker" volume and, after standing still for a
// moment, shows its investing object. Several reasons can lock the joystick at once; it shows
// only while none does.
#include <cstdint>

#include "core/SingletonMonoBase.h"
#include "park/BreakJoyStickType.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace eng {
class Animator;
class CharacterController;
class Joystick;
class Transform;
}  // namespace eng
class VirtualStacker;

class ParkPlayer : public SingletonMonoBase<ParkPlayer> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_stick", &ParkPlayer::_stick)
        .Add("_objJoystick", &ParkPlayer::_objJoystick)
        .Add("_desireSpeed", &ParkPlayer::_desireSpeed)
        .Add("_objCFO", &ParkPlayer::_objCFO)
        .Add("_delayUseCFO", &ParkPlayer::_delayUseCFO)
        .Add("_controller", &ParkPlayer::_controller)
        .Add("_moneyStack", &ParkPlayer::_moneyStack)
        .Add("_anmChar", &ParkPlayer::_anmChar)
        .Add("_speedAlign", &ParkPlayer::_speedAlign);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;
  void OnDestroy() override;

  // Set / clear one reason, then show or hide the joystick.
  void LockJoystick(BreakJoyStickType type);
  void UnlockJoystick(BreakJoyStickType type);
  // Shows the joystick exactly when nothing locks it; a locked stick is released so no direction
  // stays held.
  void UpdateJoystick();
  void LogJoystickState() const;
  // The camera follows the avatar and the DUTY lock goes.
  void WorkingInPark();
  void OffDutyInPark();
  // Takes the position and facing of `tfTgt`.
  void Teleport(eng::Transform* tfTgt);
  // Glides towards `tlTarget` at `speed` while standing; StopFollow stops it when `tlTarget` is
  // the current target or null.
  void FollowTarget(eng::Transform* tlTarget, float speed);
  void StopFollow(eng::Transform* tlTarget);

  int32_t markBreakedStick() const { return _markBreakedStick; }
  bool isLocked(BreakJoyStickType type) const { return (_markBreakedStick >> static_cast<int>(type)) & 1; }
  float curSpeed() const { return _curSpeed; }
  eng::Transform* followTarget() const;
  eng::GameObject* objCFO() const { return _objCFO.get(); }
  VirtualStacker* moneyStack() const;

  eng::Ref<eng::Joystick> _stick;
  eng::Ref<eng::GameObject> _objJoystick;
  float _desireSpeed = 6;
  eng::Ref<eng::GameObject> _objCFO;
  float _delayUseCFO = 0.3f;
  eng::Ref<eng::CharacterController> _controller;
  eng::Ref<VirtualStacker> _moneyStack;
  eng::Ref<eng::Animator> _anmChar;
  float _speedAlign = 8;

 private:
  eng::Vec3 ReadDirection() const;
  void Glide(float dt);
  void Walk(const eng::Vec3& dir, float dt);
  void ArmShowCFO();
  void HideCFO();

  // Off duty until the park opens.
  int32_t _markBreakedStick = 1 << static_cast<int>(BreakJoyStickType::DUTY);
  float _curSpeed = 0;
  bool _delayingShowCFO = false;
  int _timerShowCFO = 0;
  eng::Vec3 _posLastFrame{0};
  eng::Ref<eng::Transform> _tlAlign2;
};
