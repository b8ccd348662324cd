#pragma once
// The world behind Collider, Rigidbody, CharacterController, Ragdoll and Physics.
// Bullet's world simulates, meets and reports triggers; the null server keeps every component out
// of any world (bodies keep the velocities they are given, controllers move by what they are
// asked, queries find nothing, no trigger ever fires), for runs whose logic needs no physics.
// The server joins the engine as a System the first time anything needs it in an engine's
// lifetime and leaves at shutdown; gravity and the layer matrix go back to their defaults then.
#include <cstdint>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

class Collider;
class CharacterController;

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

enum class PhysicsBackend { Bullet, None };

class PhysicsServer : public System {
 public:
  // The server of this engine lifetime, attached on first use.
  static PhysicsServer& Get();
  static PhysicsServer* IfAttached();
  // Which server the lifetime attaches: chosen before anything touches physics (another choice
  // once one is attached is refused with a warning); shutdown brings back Bullet.
  static void Use(PhysicsBackend backend);
  static PhysicsBackend backend();

  void OnShutdown() final;

  // Membership follows the components' OnEnable/OnDisable.
  virtual void AddCollider(Collider& c) = 0;
  virtual void RemoveCollider(Collider& c) = 0;
  virtual void RefreshCollider(Collider& c) = 0;
  virtual void AddBody(Rigidbody& b) = 0;
  virtual void RemoveBody(Rigidbody& b) = 0;
  // Kinematic, mass, gravity, drag, constraints or simulated changed.
  virtual void RefreshBody(Rigidbody& b) = 0;

  // Body state while in the world.
  virtual Vec3 Velocity(const Rigidbody& b) const = 0;
  virtual void SetVelocity(Rigidbody& b, const Vec3& v) = 0;
  virtual Vec3 AngularVelocity(const Rigidbody& b) const = 0;
  virtual void SetAngularVelocity(Rigidbody& b, const Vec3& w) = 0;
  virtual void ApplyForce(Rigidbody& b, const Vec3& force, const Vec3* at, ForceMode mode) = 0;
  virtual void ApplyTorque(Rigidbody& b, const Vec3& torque, ForceMode mode) = 0;
  virtual void MoveBody(Rigidbody& b, const Vec3* position, const Quat* rotation) = 0;
  virtual void SetSleeping(Rigidbody& b, bool sleep) = 0;
  virtual bool IsSleeping(const Rigidbody& b) const = 0;

  // Moves the controller by `delta` as far as it gets; returns the CollisionFlags bits.
  virtual int MoveCharacter(CharacterController& cc, const Vec3& delta) = 0;

  virtual JointId CreateJoint(Rigidbody& a, Rigidbody& b, const JointDesc& desc) = 0;
  virtual void SetJointSpring(JointId id, float stiffness, float damping) = 0;
  virtual void DestroyJoint(JointId id) = 0;

  // Settings and queries.
  Vec3 gravity() const { return _gravity; }
  virtual void SetGravity(const Vec3& g) { _gravity = g; }
  void SetLayerCollision(int a, int b, bool collide);
  bool LayersMeet(int a, int b) const { return (_layerMasks[a & 31] >> (b & 31)) & 1u; }
  // Counts the changes to which layers meet.
  int layerRevision() const { return _layerRevision; }
  virtual bool Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, RaycastHit& hit) = 0;
  virtual int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask) = 0;
  virtual void SyncTransforms() = 0;
  virtual int objectCount() const = 0;

 protected:
  PhysicsServer();
  // Joining the engine, and leaving it: every component still in the world is dropped.
  virtual void Attach() {}
  virtual void Detach() = 0;

 private:
  void ResetSettings();
  Vec3 _gravity{0, -9.81f, 0};
  uint32_t _layerMasks[32];
  int _layerRevision = 0;
};

}  // namespace eng
