#pragma once
// The motor that moves a passenger or visitor towards a point: kinematic, it places the object
// every frame; dynamic, it drives the rigid body's velocity on physics steps, so the body can be
// pushed and blocked on its way. The owner may force a facing through `FixFacing2`.
#include "core/DelegateDef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace eng {
class Rigidbody;
}

class RigidChaser : public eng::Component {
 public:
  // Asked on every dynamic step: true forces the facing written into the argument.
  using FixFacing = Callee<bool(eng::Vec3&)>;

  template <class F>
  static void Reflect(F& f) {
    f.Add("desiredVelocity", &RigidChaser::desiredVelocity).Add("_tlMove2", &RigidChaser::_tlMove2);
  }

  void Start() override;
  void FixedUpdate() override;

  void UpdatePos(const eng::Vec3& pos) { _posMove2 = pos; }
  const eng::Vec3& posMove2() const { return _posMove2; }
  void UseKinematic(bool isKinematic);
  bool isKinematic() const;
  // Switches the object's collider and the chaser off; Recover switches both on again.
  void GiveUp();
  void Recover();
  // The owner's per-frame step.
  void UpdateChase();
  // One move towards the target over `dt`; returns the new position and updates speed and facing.
  eng::Vec3 StepMove(float dt);

  float curVelocity() const { return _curVelocity; }
  float distance() const { return _distance; }

  FixFacing FixFacing2;
  float desiredVelocity = 0;
  eng::Ref<eng::GameObject> _tlMove2;

 private:
  eng::Rigidbody* body();
  void SetColliderEnabled(bool on);

  eng::Vec3 _posMove2{0};
  eng::Ref<eng::Rigidbody> _rb;
  float _curVelocity = 0;
  float _distance = 0;
  eng::Vec3 _fixFacing{0};
};
