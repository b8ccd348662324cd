#pragma once
// Moves its object towards a point (or a moving target): placed directly while its body is
// kinematic, or driven through the body's velocity on physics steps so it can be pushed and
// blocked on its way.
#include "core/DelegateDef.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

namespace eng {
class Rigidbody;
}

class RigidChaser : public eng::Component {
 public:
  // Asked on every physics step: true and a direction to force that facing.
  using FixFacing = Callee<bool(eng::Vec3&)>;

  template <class F>
  static void Reflect(F& f) {
    f.Add("desiredVelocity", &RigidChaser::desiredVelocity).Add("_tlMove2", &RigidChaser::_tlMove2);
  }

  void Start() override;
  void FixedUpdate() override;

  void UpdatePos(const eng::Vec3& pos) { _posMove2 = pos; }
  void UseKinematic(bool isKinematic);
  void GiveUp();
  void Recover();
  void UpdateChase();
  // One step towards the target: the next position, with speed and facing updated.
  eng::Vec3 StepMove(float dt);

  float curVelocity() const { return _curVelocity; }
  float distance() const { return _distance; }
  const eng::Vec3& posMove2() const { return _posMove2; }

  FixFacing FixFacing2;
  float desiredVelocity = 0;
  eng::Ref<eng::GameObject> _tlMove2;

 private:
  eng::Rigidbody* body();

  eng::Vec3 _posMove2{0};
  eng::Ref<eng::Rigidbody> _rb;
  float _curVelocity = 0;
  float _distance = 0;
  eng::Vec3 _fixFacing{0};
};
