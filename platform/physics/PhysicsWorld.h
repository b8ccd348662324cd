#pragma once
// Engine-internal: the Bullet world behind Collider, Rigidbody, CharacterController, Ragdoll and
// Physics. It plugs into the engine as a System the first time anything needs it and leaves at
// shutdown. Bullet's own types appear only in PhysicsWorld.cpp.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

class Collider;
class CharacterController;
struct BodyProxy;
struct ContactEvent;

// A joint between two bodies, authored in each body's local space (before scale). The joint
// frame's axes (X, Y, Z) carry the angular limits; springs pull towards the frame's rest pose.
struct JointDesc {
  Vec3 anchorA{0}, anchorB{0};  // in A's and B's transform space
  Quat frameA{1, 0, 0, 0}, frameB{1, 0, 0, 0};
  Vec3 angularLower{0}, angularUpper{0};  // radians, about the frame's X, Y, Z
  float stiffness = 0;
  float damping = 0;
};
using JointId = int;

class PhysicsWorld final : public System {
 public:
  // The world, attached to the engine on first use.
  static PhysicsWorld& Get();
  static PhysicsWorld* IfAttached();
  ~PhysicsWorld() override;

  void FixedStep(float dt) override;
  void OnShutdown() override;

  // Membership follows the components' OnEnable/OnDisable.
  void AddCollider(Collider& c);
  void RemoveCollider(Collider& c);
  void RefreshCollider(Collider& c);
  void AddBody(Rigidbody& b);
  void RemoveBody(Rigidbody& b);
  void RefreshBody(Rigidbody& b);  // kinematic, mass, gravity, drag, constraints or simulated changed

  // Body state while in the world.
  Vec3 Velocity(const Rigidbody& b) const;
  void SetVelocity(Rigidbody& b, const Vec3& v);
  Vec3 AngularVelocity(const Rigidbody& b) const;
  void SetAngularVelocity(Rigidbody& b, const Vec3& w);
  void ApplyForce(Rigidbody& b, const Vec3& force, const Vec3* at, ForceMode mode);
  void ApplyTorque(Rigidbody& b, const Vec3& torque, ForceMode mode);
  void MoveBody(Rigidbody& b, const Vec3* position, const Quat* rotation);
  void SetSleeping(Rigidbody& b, bool sleep);
  bool IsSleeping(const Rigidbody& b) const;

  int MoveCharacter(CharacterController& cc, const Vec3& delta);

  JointId CreateJoint(Rigidbody& a, Rigidbody& b, const JointDesc& desc);
  void SetJointSpring(JointId id, float stiffness, float damping);
  void DestroyJoint(JointId id);

  // Settings and queries.
  Vec3 gravity() const { return _gravity; }
  void SetGravity(const Vec3& g);
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersMeet(int a, int b) const { return (_layerMasks[a & 31] >> (b & 31)) & 1u; }
  bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, RaycastHit& hit);
  int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask);
  void SyncTransforms();
  int objectCount() const;

 private:
  PhysicsWorld();
  static PhysicsWorld& Instance();
  void ResetSettings();
  void RemoveColliderKeepPairs(Collider& c);
  void SyncBody(BodyProxy& bp);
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
  bool _attached = false;
  Vec3 _gravity{0, -9.81f, 0};
  uint32_t _layerMasks[32];
};

}  // namespace eng
