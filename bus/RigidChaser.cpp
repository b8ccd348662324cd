#include "bus/RigidChaser.h"

#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

void RigidChaser::Start() { _rb = gameObject()->GetComponent<eng::Rigidbody>(); }

eng::Rigidbody* RigidChaser::body() {
  if (!_rb) _rb = gameObject()->GetComponent<eng::Rigidbody>();
  return _rb.get();
}

void RigidChaser::UseKinematic(bool isKinematic) {
  if (eng::Rigidbody* rb = body()) rb->SetKinematic(isKinematic);
}

bool RigidChaser::isKinematic() const {
  const eng::Rigidbody* rb = _rb ? _rb.get() : gameObject()->GetComponent<eng::Rigidbody>();
  return !rb || rb->isKinematic();
}

void RigidChaser::SetColliderEnabled(bool on) {
  if (eng::Collider* c = gameObject()->GetComponent<eng::Collider>()) c->SetEnabled(on);
}

void RigidChaser::GiveUp() {
  SetColliderEnabled(false);
  SetEnabled(false);
}

void RigidChaser::Recover() {
  SetColliderEnabled(true);
  SetEnabled(true);
}

eng::Vec3 RigidChaser::StepMove(float dt) {
  eng::Transform* t = transform();
  const eng::Vec3 pos = t->position();
  if (dt <= 0 || desiredVelocity == 0) {
    _curVelocity = 0;
    return pos;
  }
  const eng::Vec3 next = eng::MoveTowards(pos, _posMove2, desiredVelocity * dt);
  const float moved = glm::length(next - pos);
  if (moved < 0.001f) {
    _curVelocity = 0;
    return next;
  }
  _curVelocity = moved / dt;
  eng::Vec3 flat = _posMove2 - pos;
  flat.y = 0;
  const float len = glm::length(flat);
  if (len > 1e-5f) t->SetRotation(eng::LookRotation(flat / len));
  return next;
}

void RigidChaser::UpdateChase() {
  if (!isActiveAndEnabled()) return;
  if (_tlMove2) _posMove2 = _tlMove2->transform()->position();
  _distance = glm::length(transform()->position() - _posMove2);
  if (isKinematic()) transform()->SetPosition(StepMove(eng::Time::deltaTime));
}

void RigidChaser::FixedUpdate() {
  eng::Rigidbody* rb = body();
  if (!rb || rb->isKinematic()) return;
  StepMove(eng::Time::fixedDeltaTime);
  if (FixFacing2 && FixFacing2(_fixFacing)) {
    eng::Vec3 flat = _fixFacing;
    flat.y = 0;
    if (glm::length(flat) > 1e-5f) transform()->SetRotation(eng::LookRotation(glm::normalize(flat)));
  }
  rb->SetVelocity(transform()->forward() * _curVelocity);
}

ENG_REGISTER_COMPONENT(RigidChaser);
