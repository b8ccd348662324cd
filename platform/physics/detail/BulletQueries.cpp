/*
 * Answers ray and sphere queries against the Bullet world. Both queries first sync transforms and
 * then refresh the bounding boxes, in that order, so that the broadphase searches current poses.
 * Their callbacks share one filter, QueryAccepts, and map what Bullet reports back to a Collider
 * through ColliderOf. The sphere query reuses one shape and one object held by the world.
 */
#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

// Ray and sphere queries, filtered by layer and by whether triggers count.
namespace eng::detail {

namespace {

bool QueryAccepts(const btCollisionObject* o, int layerMask, const btCollisionObject* ignore = nullptr) {
  if (o == ignore) return false;
  // The unsigned cast makes the shift bring in zeros for a negative mask. Layer 3 with mask 8
  // gives 8 >> 3 = 1, so it passes.
  if (!((static_cast<uint32_t>(layerMask) >> (o->getUserIndex2() & 31)) & 1u)) return false;
  return Physics::queriesHitTriggers || !IsTrigger(o);
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, int mask)
      : ClosestRayResultCallback(from, to), layerMask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    // For a compound body Bullet puts the child's index in the triangle index, which ColliderOf
    // needs to find the part. With no shape info, -1 makes it fall back to the first part. Bullet
    // reports successively closer hits, so the last value kept belongs to the closest one.
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int layerMask;
  int child = -1;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(std::vector<Collider*>& o, int mask, const btCollisionObject* self)
      : out(o), layerMask(mask), query(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, query);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    // Bullet also reports points that are near but still apart; exact touching, at distance 0,
    // counts as overlap.
    if (cp.getDistance() > 0) return 0;
    // Bullet may pass the two objects in either order.
    const bool queryIsFirst = w0->getCollisionObject() == query;
    const btCollisionObject* o = queryIsFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = ColliderOf(o, queryIsFirst ? index1 : index0);
    // One collider can yield several contact points but is listed once.
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return 0;
  }
  std::vector<Collider*>& out;
  int layerMask;
  const btCollisionObject* query;
};

}  // namespace

bool BulletWorld::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, RaycastHit& hit) {
  const float len = glm::length(dir);
  // Written as a negation so that a NaN distance is refused too.
  if (len < 1e-8f || !(maxDistance > 0)) return false;
  SyncTransforms();
  _impl->world.updateAabbs();
  // The cap keeps the end point finite when the caller passes infinity.
  const float reach = std::min(maxDistance, 1e6f);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir / len * reach);
  RayCallback cb(from, to, layerMask);
  _impl->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  hit.collider = ColliderOf(cb.m_collisionObject, cb.child);
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
  // The fraction is of the capped reach: 0.2 of a 50 unit ray is a distance of 10.
  hit.distance = cb.m_closestHitFraction * reach;
  return hit.collider != nullptr;
}

int BulletWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask) {
  out.clear();
  SyncTransforms();
  _impl->world.updateAabbs();
  Impl& im = *_impl;
  // A zero or negative radius becomes a tiny sphere, so the query still works as a point test.
  im.querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
  im.queryObject.setCollisionShape(&im.querySphere);
  im.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb(out, layerMask, &im.queryObject);
  im.world.contactTest(&im.queryObject, cb);
  return static_cast<int>(out.size());
}

}  // namespace eng::detail
