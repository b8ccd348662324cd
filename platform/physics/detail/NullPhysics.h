#pragma once
// The physics server that simulates nothing: no component joins a world, so each keeps to its
// own rules outside one (a body holds the velocity it is given and is placed where it is moved,
// a controller moves by what it is asked), queries find nothing and no trigger ever fires.
#include "platform/physics/PhysicsServer.h"

namespace eng::detail {

class NullPhysics final : public PhysicsServer {
 public:
  void AddCollider(Collider&) override {}
  void RemoveCollider(Collider&) override {}
  void RefreshCollider(Collider&) override {}
  void AddBody(Rigidbody&) override {}
  void RemoveBody(Rigidbody&) override {}
  void RefreshBody(Rigidbody&) override {}

  // Bodies never join, so these are only reached through a body that is not in the world.
  Vec3 Velocity(const Rigidbody&) const override { return Vec3(0); }
  void SetVelocity(Rigidbody&, const Vec3&) override {}
  Vec3 AngularVelocity(const Rigidbody&) const override { return Vec3(0); }
  void SetAngularVelocity(Rigidbody&, const Vec3&) override {}
  void ApplyForce(Rigidbody&, const Vec3&, const Vec3*, ForceMode) override {}
  void ApplyTorque(Rigidbody&, const Vec3&, ForceMode) override {}
  void MoveBody(Rigidbody&, const Vec3*, const Quat*) override {}
  void SetSleeping(Rigidbody&, bool) override {}
  bool IsSleeping(const Rigidbody&) const override { return false; }

  int MoveCharacter(CharacterController& cc, const Vec3& delta) override;

  JointId CreateJoint(Rigidbody&, Rigidbody&, const JointDesc&) override { return -1; }
  void SetJointSpring(JointId, float, float) override {}
  void DestroyJoint(JointId) override {}

  bool Raycast(const Vec3&, const Vec3&, float, int, RaycastHit&) override { return false; }
  int OverlapSphere(const Vec3&, float, std::vector<Collider*>& out, int) override;
  void SyncTransforms() override {}
  int objectCount() const override { return 0; }

 protected:
  void Detach() override {}
};

}  // namespace eng::detail
