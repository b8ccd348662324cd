/*
 * Couples component calls to a Bullet simulation held behind _impl. A fixed step runs in a set
 * order: transforms are copied into Bullet, the world advances once, moved dynamic bodies are
 * written back, and only then are contacts gathered and events dispatched, so handlers see the new
 * poses. Attach makes the Bullet state and Detach empties and destroys it, so stepping, syncing
 * and counting objects belong between the two.
 */
#pragma once
// The physics server on Bullet: colliders and bodies become Bullet objects, the world steps at
// the fixed step, and touching pairs become trigger and collision events. Bullet's own types
// appear only in this folder's .cpp files and BulletTypes.h.
#include <memory>

#include "platform/physics/PhysicsServer.h"

namespace eng {
struct BodyProxy;
struct ContactEvent;
}  // namespace eng

namespace eng::detail {

class BulletWorld final : public PhysicsServer {
 public:
  BulletWorld();
  // Defaulted in the .cpp, where Impl is complete; unique_ptr could not destroy the incomplete
  // type declared here.
  ~BulletWorld() override;

  void FixedStep(float dt) override;

  void AddCollider(Collider& c) override;
  void RemoveCollider(Collider& c) override;
  void RefreshCollider(Collider& c) override;
  void AddBody(Rigidbody& b) override;
  void RemoveBody(Rigidbody& b) override;
  void RefreshBody(Rigidbody& b) override;

  Vec3 Velocity(const Rigidbody& b) const override;
  void SetVelocity(Rigidbody& b, const Vec3& v) override;
  Vec3 AngularVelocity(const Rigidbody& b) const override;
  void SetAngularVelocity(Rigidbody& b, const Vec3& w) override;
  void ApplyForce(Rigidbody& b, const Vec3& force, const Vec3* at, ForceMode mode) override;
  void ApplyTorque(Rigidbody& b, const Vec3& torque, ForceMode mode) override;
  void MoveBody(Rigidbody& b, const Vec3* position, const Quat* rotation) override;
  void SetSleeping(Rigidbody& b, bool sleep) override;
  bool IsSleeping(const Rigidbody& b) const override;

  int MoveCharacter(CharacterController& cc, const Vec3& delta) override;

  JointId CreateJoint(Rigidbody& a, Rigidbody& b, const JointDesc& desc) override;
  void SetJointSpring(JointId id, float stiffness, float damping) override;
  void DestroyJoint(JointId id) override;

  void SetGravity(const Vec3& g) override;
  bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, RaycastHit& hit) override;
  int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask) override;
  void SyncTransforms() override;
  int objectCount() const override;

 protected:
  void Attach() override;
  void Detach() override;

 private:
  void RemoveColliderKeepPairs(Collider& c);
  // Applies pending move targets to the transform first, then compares it with the pose kept in
  // the proxy; a changed scale goes through RefreshBody instead.
  void SyncBody(BodyProxy& bp);
  // Also stores the written pose in the proxy, or the next SyncBody would take Bullet's own motion
  // for a placement by script.
  void WriteBack();
  void GatherContacts();
  void DispatchEvents();
  void Send(Collider& receiver, Collider& other, const ContactEvent& e, bool receiverIsA);
  void BuildBodyShape(BodyProxy& bp);
  void ApplySettings(BodyProxy& bp);
  void AttachJoint(JointId id);
  void AttachJoints(Rigidbody& b);
  void DetachJoints(Rigidbody& b, bool keep);
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace eng::detail
