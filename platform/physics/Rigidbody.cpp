/*
 * Keeps a body's settings and velocities and passes changes to the physics world while the body
 * has a proxy there. Enabling adds it; disabling or destroying removes it. Setters store the field
 * before calling RefreshBody, because the refresh reads the settings back from the component.
 * Without a proxy the stored values wait for the next AddBody, and moves go straight to the
 * transform.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/physics/PhysicsServer.h"

namespace eng {

namespace {
PhysicsServer& World() { return PhysicsServer::Get(); }
}  // namespace

Rigidbody::~Rigidbody() = default;

void Rigidbody::OnEnable() { World().AddBody(*this); }
void Rigidbody::OnDisable() {
  if (_proxy) World().RemoveBody(*this);
}
void Rigidbody::OnDestroy() {
  // RemoveBody clears the proxy, so a body already disabled is not removed twice.
  if (_proxy) World().RemoveBody(*this);
}

void Rigidbody::SetMass(float mass) {
  _mass = mass;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetKinematic(bool on) {
  if (_isKinematic == on) return;
  _isKinematic = on;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetSimulated(bool on) {
  if (_simulated == on) return;
  _simulated = on;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetUseGravity(bool on) {
  if (_useGravity == on) return;
  _useGravity = on;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetDrag(float drag) {
  _drag = drag;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetAngularDrag(float drag) {
  _angularDrag = drag;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetConstraints(int bits) {
  _constraints = bits;
  if (_proxy) World().RefreshBody(*this);
}

void Rigidbody::SetFreezeRotation(bool on) {
  // Only the rotation bits change: constraints 2 become 114 when on, and 2 again when off.
  SetConstraints(on ? (_constraints | kFreezeRotation) : (_constraints & ~kFreezeRotation));
}

// RemoveBody copies the world's velocities into the fields, so a disabled body still reports its
// last motion and AddBody gives it back.
Vec3 Rigidbody::velocity() const { return _proxy ? World().Velocity(*this) : _velocity; }
Vec3 Rigidbody::angularVelocity() const { return _proxy ? World().AngularVelocity(*this) : _angularVelocity; }

void Rigidbody::SetVelocity(const Vec3& v) {
  _velocity = v;
  if (_proxy) World().SetVelocity(*this, v);
}

void Rigidbody::SetAngularVelocity(const Vec3& w) {
  _angularVelocity = w;
  if (_proxy) World().SetAngularVelocity(*this, w);
}

Vec3 Rigidbody::position() const { return transform()->position(); }
Quat Rigidbody::rotation() const { return transform()->rotation(); }

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
  if (_proxy) {
    World().ApplyForce(*this, force, nullptr, mode);
  } else if (!_isKinematic) {  // out of the world only instant changes stick
    // The floor on mass avoids division by zero. An impulse of 10 on a mass of 2 adds 5 to the
    // velocity.
    if (mode == ForceMode::Impulse) _velocity += force / std::max(_mass, 1e-4f);
    if (mode == ForceMode::VelocityChange) _velocity += force;
  }
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
  if (_proxy) World().ApplyTorque(*this, torque, mode);
}

void Rigidbody::AddForceAtPosition(const Vec3& force, const Vec3& position, ForceMode mode) {
  if (_proxy)
    World().ApplyForce(*this, force, &position, mode);
  else
    AddForce(force, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
  const Vec3 centre = transform()->position();
  const float distance = glm::length(centre - position);
  // Stopping here keeps the falloff from going negative, which would pull the body in.
  if (radius > 0 && distance > radius) return;
  // Uses the true distance, not the lowered point: force 100, radius 10 and distance 4 give a push
  // of 60.
  const float falloff = radius > 0 ? 1 - distance / radius : 1;
  // The push comes from a point below the explosion, so bodies are thrown upwards too.
  Vec3 dir = centre - (position - Vec3(0, upwardsModifier, 0));
  const float len = glm::length(dir);
  // A body right at the push point has no direction of its own, so it goes straight up.
  dir = len > 1e-6f ? dir / len : kUp;
  AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
  if (_proxy)
    World().MoveBody(*this, &position, nullptr);
  else
    transform()->SetPosition(position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
  if (_proxy)
    World().MoveBody(*this, nullptr, &rotation);
  else
    transform()->SetRotation(rotation);
}

void Rigidbody::Sleep() {
  if (_proxy) World().SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
  if (_proxy) World().SetSleeping(*this, false);
}

// Kinematic bodies, and those outside the simulation, count as awake.
bool Rigidbody::IsSleeping() const { return _proxy && World().IsSleeping(*this); }

ENG_REGISTER_COMPONENT(Rigidbody);

}  // namespace eng
