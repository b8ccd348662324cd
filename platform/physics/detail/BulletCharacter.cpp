#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"

// The character controller's move: up the step, slide sideways along walls, back down onto the ground.
namespace eng::detail {

namespace {

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self, int layer,
                const PhysicsServer& w)
      : ClosestConvexResultCallback(from, to), _self(self), _layer(layer), _world(w), _dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != _self && !IsTrigger(o) && _world.LayersMeet(_layer, o->getUserIndex2());
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace
                            ? r.m_hitNormalLocal
                            : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    if (n.dot(_dir) > -1e-4f) return 1;  // a surface we move away from does not stop us
    return ClosestConvexResultCallback::addSingleResult(r, normalInWorldSpace);
  }

 private:
  const btCollisionObject* _self;
  int _layer;
  const PhysicsServer& _world;
  btVector3 _dir;
};

}  // namespace

int BulletWorld::MoveCharacter(CharacterController& cc, const Vec3& delta) {
  Transform* t = cc.transform();
  ColliderProxy* p = cc._proxy;
  if (!p) {
    t->Translate(delta);
    return kCollidedNone;
  }
  const Vec3 scale = AbsScale(t->lossyScale());
  const float radius = cc._radius * std::max(scale.x, scale.z);
  const float height = std::max(cc._height * scale.y, 2 * radius);
  btCapsuleShape capsule(radius, height - 2 * radius);
  const Vec3 offset = t->rotation() * (cc._center * scale);
  const Vec3 start = t->position() + offset;
  const int layer = cc.gameObject()->layer;
  const float skin = cc._skinWidth;
  const float minUp = std::cos(glm::radians(cc._slopeLimit));

  // Sweeps the capsule from `from` by `move`; returns how far it got and the surface it met.
  const auto sweep = [&](const Vec3& from, const Vec3& move, Vec3& normal) -> float {
    const float len = glm::length(move);
    if (len < 1e-6f) return 1;
    const btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(from + move));
    SweepCallback cb(a.getOrigin(), b.getOrigin(), p->object, layer, *this);
    _impl->world.convexSweepTest(&capsule, a, b, cb, 0);
    if (!cb.hasHit()) return 1;
    normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
    return std::max(0.0f, cb.m_closestHitFraction - skin / len);
  };

  int flags = kCollidedNone;
  Vec3 pos = start;
  Vec3 normal(0);
  const Vec3 horizontal(delta.x, 0, delta.z);
  const float step = glm::length(horizontal) > 1e-6f ? cc._stepOffset : 0.0f;
  // Up: the step height first, so that the sideways move can clear a kerb.
  const float rise = step + std::max(delta.y, 0.0f);
  float risen = rise;
  if (rise > 0) {
    const float f = sweep(pos, Vec3(0, rise, 0), normal);
    if (f < 1) {
      risen = rise * f;
      if (delta.y > 0) flags |= kCollidedAbove;
    }
    pos.y += risen;
  }
  // Sideways: slide along walls.
  Vec3 rest = horizontal;
  for (int i = 0; i < 4 && glm::length(rest) > 1e-6f; ++i) {
    const float f = sweep(pos, rest, normal);
    pos += rest * f;
    if (f >= 1) break;
    flags |= kCollidedSides;
    Vec3 wall(normal.x, 0, normal.z);
    if (glm::length(wall) < 1e-4f) break;
    wall = glm::normalize(wall);
    rest *= 1 - f;
    rest -= wall * glm::dot(rest, wall);
  }
  // Down: back onto the ground (the step) and any fall asked for.
  const float drop = std::min(risen, step) + std::max(-delta.y, 0.0f) + skin;
  const float f = sweep(pos, Vec3(0, -drop, 0), normal);
  pos.y -= drop * f;
  if (f < 1 && normal.y >= minUp)
    flags |= kCollidedBelow;
  else if (f >= 1)
    pos.y += skin;  // nothing below: the skin was only a probe

  t->SetPosition(pos - offset);
  const float dt = Time::deltaTime;
  cc._velocity = dt > 0 ? (pos - start) / dt : Vec3(0);
  cc._isGrounded = flags & kCollidedBelow;
  cc._collisionFlags = flags;
  // The controller's own object follows at once, for queries and triggers.
  p->pos = pos - offset;
  p->rot = t->rotation();
  p->object->setWorldTransform(Pose(p->pos + p->rot * p->center, p->rot));
  _impl->world.updateSingleAabb(p->object);
  return flags;
}

}  // namespace eng::detail
