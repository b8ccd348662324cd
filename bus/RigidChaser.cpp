/*
 * Chases a target in one of two ways, picked by the body's kinematic flag, with StepMove working
 * out speed and facing for both. UpdateChase, called from outside, writes the position of a
 * kinematic body; FixedUpdate gives any other body a velocity instead. UpdateChase is needed in
 * both modes, since it alone copies the position of _tlMove2 into the target and refreshes the
 * distance.
 */
#include "bus/RigidChaser.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void RigidChaser::Start() { _rb = gameObject()->GetComponent<eng::Rigidbody>(); }

// Looked up on demand, so callers work before Start has run; null when the object has no
// rigidbody.
eng::Rigidbody* RigidChaser::body() {
  if (!_rb) _rb = gameObject()->GetComponent<eng::Rigidbody>();
  return _rb.get();
}

void RigidChaser::UseKinematic(bool isKinematic) {
  if (eng::Rigidbody* rb = body()) rb->SetKinematic(isKinematic);
}

void RigidChaser::GiveUp() {
  if (auto* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(false);
  SetEnabled(false);
}

void RigidChaser::Recover() {
  if (auto* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(true);
  SetEnabled(true);
}

eng::Vec3 RigidChaser::StepMove(float dt) {
  const eng::Vec3 here = transform()->position();
  if (dt <= 0 || desiredVelocity == 0) {
    _curVelocity = 0;
    return here;
  }
  // MoveTowards stops at the target, so the last step is shorter: at speed 5 and dt 0.02 a step
  // covers at most 0.1.
  const eng::Vec3 next = eng::MoveTowards(here, _posMove2, desiredVelocity * dt);
  const float moved = glm::length(next - here);
  if (moved < 0.001f) {
    _curVelocity = 0;
    return next;
  }
  _curVelocity = moved / dt;
  // Height is left out so the object stays level; a target straight above or below keeps the old
  // facing.
  eng::Vec3 flat = _posMove2 - here;
  flat.y = 0;
  const float len = glm::length(flat);
  if (len > 1e-5f) transform()->SetForward(flat / len);
  return next;
}

void RigidChaser::UpdateChase() {
  if (!isActiveAndEnabled()) return;
  if (_tlMove2) _posMove2 = _tlMove2->transform()->position();
  _distance = glm::length(transform()->position() - _posMove2);
  eng::Rigidbody* rb = body();
  if (rb && rb->isKinematic()) transform()->SetPosition(StepMove(eng::Time::deltaTime));
}

void RigidChaser::FixedUpdate() {
  eng::Rigidbody* rb = body();
  if (!rb || rb->isKinematic()) return;
  // The returned position is dropped here; only the new speed and facing are used.
  StepMove(eng::Time::fixedDeltaTime);
  if (FixFacing2 && FixFacing2(_fixFacing) && glm::dot(_fixFacing, _fixFacing) > 1e-10f)
    transform()->SetForward(_fixFacing);
  // Read after the forced facing, so the push follows that direction too.
  rb->SetVelocity(transform()->forward() * _curVelocity);
}

ENG_REGISTER_COMPONENT(RigidChaser);
