#pragma once
// A body moved by the physics world. Dynamic bodies fall, collide and write their pose back to
// the transform after every step; kinematic bodies follow their transform (or MovePosition) and
// push dynamic ones. The shape is every solid collider on the same object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

namespace detail {
class BulletWorld;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 2,
  kFreezePositionY = 4,
  kFreezePositionZ = 8,
  kFreezeRotationX = 16,
  kFreezeRotationY = 32,
  kFreezeRotationZ = 64,
  kFreezePosition = 14,
  kFreezeRotation = 112,
  kFreezeAll = 126,
};

class Rigidbody : public Component {
 public:
  ~Rigidbody() override;

  float mass() const { return _mass; }
  void SetMass(float mass);
  bool isKinematic() const { return _isKinematic; }
  void SetKinematic(bool on);
  bool useGravity() const { return _useGravity; }
  void SetUseGravity(bool on);
  float drag() const { return _drag; }
  void SetDrag(float drag);
  float angularDrag() const { return _angularDrag; }
  void SetAngularDrag(float drag);
  int constraints() const { return _constraints; }
  void SetConstraints(int bits);
  bool freezeRotation() const { return (_constraints & kFreezeRotation) == kFreezeRotation; }
  void SetFreezeRotation(bool on);

  Vec3 velocity() const;
  void SetVelocity(const Vec3& v);
  Vec3 angularVelocity() const;  // radians per second
  void SetAngularVelocity(const Vec3& w);
  Vec3 position() const;
  Quat rotation() const;

  void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode = ForceMode::Force);
  // Pushes the body away from `position`: full `force` at the centre, falling off linearly to
  // nothing at `radius` (no push beyond it); radius 0 means full force at any distance. The
  // direction is taken from a point `upwardsModifier` below the centre, which lifts the body.
  void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0,
                         ForceMode mode = ForceMode::Force);

  // Kinematic bodies move there on the next physics step; dynamic bodies are placed there.
  void MovePosition(const Vec3& position);
  void MoveRotation(const Quat& rotation);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;
  // Off, the body and its joints leave the physics world but stay built, so switching it back on
  // costs little: a pool of bodies kept ready (a ragdoll's, switched on at a crash).
  bool simulated() const { return _simulated; }
  void SetSimulated(bool on);

  template <class F>
  static void Reflect(F& f) {
    f.Add("mass", &Rigidbody::_mass).Add("isKinematic", &Rigidbody::_isKinematic);
    f.Add("useGravity", &Rigidbody::_useGravity).Add("drag", &Rigidbody::_drag);
    f.Add("angularDrag", &Rigidbody::_angularDrag).Add("constraints", &Rigidbody::_constraints);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class detail::BulletWorld;
  friend class Ragdoll;
  float _mass = 1;
  bool _isKinematic = false;
  bool _useGravity = true;
  float _drag = 0;
  float _angularDrag = 0.05f;
  int _constraints = kFreezeNone;
  // Bodies with the same non-zero group never collide with each other (one ragdoll's parts).
  int _selfGroup = 0;
  bool _simulated = true;
  std::vector<int> _joints;  // the joints it is part of
  // Held while the body is out of the world.
  Vec3 _velocity{0};
  Vec3 _angularVelocity{0};
  struct BodyProxy* _proxy = nullptr;
};

}  // namespace eng
