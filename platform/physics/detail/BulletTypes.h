#pragma once
// What the Bullet world's files share: conversions, the proxies that stand for colliders and
// bodies in Bullet, the pair filters and the world itself. Only platform/physics/detail includes it.
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>
#include <btBulletDynamicsCommon.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/detail/BulletWorld.h"

namespace eng {

namespace detail {

inline btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// What a Bullet object stands for: its user index says which proxy its user pointer is.
enum ObjectKind { kStandalone = 1, kBody = 2 };
// Touching distances: triggers need a real overlap, solid contacts may rest a hair apart.
constexpr float kTriggerDepth = 0.0f;
constexpr float kContactSlop = 0.01f;

inline bool Moved(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) > 1e-10f; }
inline bool Turned(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) < 1 - 1e-7f; }
inline Vec3 AbsScale(const Vec3& s) { return glm::max(glm::abs(s), Vec3(1e-4f)); }

// A kinematic body reads its pose from here; Bullet derives its velocity from the change.
struct KinematicState : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

}  // namespace detail

struct ColliderProxy {
  Collider* collider = nullptr;
  uint32_t serial = 0;
  btCollisionShape* primitive = nullptr;  // the shape itself, at unit scale when made
  btTriangleMesh* mesh = nullptr;         // triangles of a mesh collider
  Vec3 center{0};                         // standalone: the shape's centre from the transform, scaled
  btCollisionObject* object = nullptr;    // standalone colliders only
  Rigidbody* body = nullptr;              // set when the collider is part of a body
  int index = -1;                         // in the standalone list
  Vec3 scale{1};
  Vec3 pos{0};
  Quat rot{1, 0, 0, 0};
  bool trigger = false;
  int revision = 0;  // standalone: Bullet's count of changes to the object at the last step (a new one has more)
};

struct BodyProxy {
  Rigidbody* body = nullptr;
  btRigidBody* rb = nullptr;
  btCompoundShape* compound = nullptr;
  // What the Bullet body collides with: its one part's own shape, or the compound of several.
  btCollisionShape* shape = nullptr;
  // A body that collides with its one part's own shape sits at that shape's centre (so its mass
  // does): the centre's offset from the transform, scaled, in the transform's axes; else zero.
  Vec3 offset{0};
  bool shapeDirty = true;  // the parts or the scale changed since the shape was made
  detail::KinematicState motion;
  std::vector<ColliderProxy*> parts;
  int index = -1;  // in the body list
  bool inWorld = false;
  Vec3 scale{1};
  Vec3 pos{0};
  Quat rot{1, 0, 0, 0};
  bool hasMovePos = false, hasMoveRot = false;
  Vec3 movePos{0};
  Quat moveRot{1, 0, 0, 0};
};

namespace detail {

// Where the Bullet body of `bp` sits when its transform is at `pos`, `rot`, and back.
inline btTransform BodyPose(const BodyProxy& bp, const Vec3& pos, const Quat& rot) {
  return Pose(pos + rot * bp.offset, rot);
}
inline Vec3 TransformPosition(const BodyProxy& bp, const btTransform& w) {
  return FromBt(w.getOrigin()) - glm::normalize(FromBt(w.getRotation())) * bp.offset;
}

inline Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kStandalone) return static_cast<ColliderProxy*>(o->getUserPointer())->collider;
  auto* bp = static_cast<BodyProxy*>(o->getUserPointer());
  if (bp->parts.empty()) return nullptr;
  if (childIndex < 0 || childIndex >= static_cast<int>(bp->parts.size())) childIndex = 0;
  return bp->parts[static_cast<size_t>(childIndex)]->collider;
}

inline bool IsTrigger(const btCollisionObject* o) {
  return o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE;
}
inline bool IsDynamic(const btCollisionObject* o) { return !o->isStaticOrKinematicObject(); }

// Layers, one ragdoll's own parts and still-on-still pairs are filtered here, before any contact

class LayerDispatcher final : public btCollisionDispatcher {
 public:
  LayerDispatcher(btCollisionConfiguration* config, const PhysicsServer* world)
      : btCollisionDispatcher(config), _world(world) {
    setDispatcherFlags(getDispatcherFlags() | CD_STATIC_STATIC_REPORTED);
  }
  bool Meet(const btCollisionObject* a, const btCollisionObject* b) const {
    if (!_world->LayersMeet(a->getUserIndex2(), b->getUserIndex2())) return false;
    if (a->getUserIndex3() > 0 && a->getUserIndex3() == b->getUserIndex3()) return false;
    return IsTrigger(a) || IsTrigger(b) || IsDynamic(a) || IsDynamic(b);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return Meet(a, b) && btCollisionDispatcher::needsCollision(a, b);
  }

 private:
  const PhysicsServer* _world;
};

// The parts of one ragdoll never even become a pair: their group never changes while they are
// in the world, unlike layers, which the dispatcher checks on every step.
struct SelfGroupFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
      return false;
    const int ga = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex3();
    return ga <= 0 || ga != static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex3();
  }
};

// A joint's Bullet constraint is made once both bodies exist and kept while they live, leaving
// and joining the world with them.
struct JointRecord {
  Ref<Rigidbody> a, b;
  JointDesc desc;
  btGeneric6DofSpring2Constraint* constraint = nullptr;
  bool inWorld = false;
  bool used = false;
};

struct BulletWorld::Impl {
  explicit Impl(const PhysicsServer* owner) : dispatcher(&config, owner) {
    world.setGravity(btVector3(0, -9.81f, 0));
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(&selfGroups);
  }
  btDefaultCollisionConfiguration config;
  LayerDispatcher dispatcher;
  SelfGroupFilter selfGroups;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};

  std::vector<ColliderProxy*> standalone;
  std::vector<BodyProxy*> bodies;  // every enabled Rigidbody, in the world or not
  std::vector<JointRecord> joints;
  uint32_t nextSerial = 1;
  ContactTracker contacts;
  std::vector<ContactEvent> events;
  std::vector<Ref<Component>> receivers;
  btSphereShape querySphere{1};
  btCollisionObject queryObject;

  // Proxies of colliders that left wait here, so a collider switched off and on again (a pooled
  // object hidden and sent again) allocates nothing. They are made sixteen at a time, so a scene
  // that now and then has a few more colliders than ever before (a gate's checker switched on as
  // the crowd peaks) does not allocate in that frame.
  static constexpr size_t kProxyBatch = 16;
  ColliderProxy* NewProxy() {
    if (spareProxies.empty()) {
      proxiesMade += kProxyBatch;
      spareProxies.reserve(proxiesMade);  // room for every proxy to come back
      for (size_t i = 0; i < kProxyBatch; ++i) spareProxies.emplace_back(new ColliderProxy());
    }
    ColliderProxy* p = spareProxies.back().release();
    spareProxies.pop_back();
    *p = ColliderProxy();
    return p;
  }
  void FreeProxy(ColliderProxy* p) { spareProxies.emplace_back(p); }
  std::vector<std::unique_ptr<ColliderProxy>> spareProxies;
  size_t proxiesMade = 0;

  // The same for the bodies of rigidbodies that left, with their Bullet body and compound (a
  // stack of notes hidden and shown again); NewBody gives a body with nothing in it yet.
  BodyProxy* NewBody(float mass);
  void FreeBody(BodyProxy* bp) { spareBodies.emplace_back(bp); }
  struct DeleteBody {
    void operator()(BodyProxy* bp) const;
  };
  std::vector<std::unique_ptr<BodyProxy, DeleteBody>> spareBodies;
  size_t bodiesMade = 0;
  // Lists an add or a removal of a body fills, kept to keep their room.
  std::vector<Collider*> scratchColliders;
  std::vector<ColliderProxy*> scratchParts;
  int layerRevision = -1;  // the layers' revision the last step saw
};

// Shapes (BulletShapes.cpp) and joints (BulletJoints.cpp).
void MakePrimitive(ColliderProxy& p);
void FreePrimitive(ColliderProxy& p);
void PlaceStandalone(ColliderProxy& p);
Rigidbody* BodyFor(const Collider& c);
void FreeConstraint(btDiscreteDynamicsWorld& world, JointRecord& j);

}  // namespace detail

}  // namespace eng
