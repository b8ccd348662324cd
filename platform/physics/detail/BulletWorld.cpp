#include "platform/physics/detail/BulletWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/MeshCollider.h"

namespace eng {

namespace {

btVector3 ToBt(const Vec3& v) { return {v.x, v.y, v.z}; }
Vec3 FromBt(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btQuaternion ToBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
Quat FromBt(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }
btTransform Pose(const Vec3& p, const Quat& q) { return btTransform(ToBt(q), ToBt(p)); }

// What a Bullet object stands for: its user index says which proxy its user pointer is.
enum ObjectKind { kStandalone = 1, kBody = 2 };
// Touching distances: triggers need a real overlap, solid contacts may rest a hair apart.
constexpr float kTriggerDepth = 0.0f;
constexpr float kContactSlop = 0.01f;

bool Moved(const Vec3& a, const Vec3& b) { return glm::dot(a - b, a - b) > 1e-10f; }
bool Turned(const Quat& a, const Quat& b) { return std::abs(glm::dot(a, b)) < 1 - 1e-7f; }
Vec3 AbsScale(const Vec3& s) { return glm::max(glm::abs(s), Vec3(1e-4f)); }

// A kinematic body reads its pose from here; Bullet derives its velocity from the change.
struct KinematicState : btMotionState {
  btTransform pose = btTransform::getIdentity();
  void getWorldTransform(btTransform& t) const override { t = pose; }
  void setWorldTransform(const btTransform&) override {}
};

}  // namespace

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
  KinematicState motion;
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

namespace {

// Where the Bullet body of `bp` sits when its transform is at `pos`, `rot`, and back.
btTransform BodyPose(const BodyProxy& bp, const Vec3& pos, const Quat& rot) { return Pose(pos + rot * bp.offset, rot); }
Vec3 TransformPosition(const BodyProxy& bp, const btTransform& w) {
  return FromBt(w.getOrigin()) - glm::normalize(FromBt(w.getRotation())) * bp.offset;
}

Collider* ColliderOf(const btCollisionObject* o, int childIndex) {
  if (o->getUserIndex() == kStandalone) return static_cast<ColliderProxy*>(o->getUserPointer())->collider;
  auto* bp = static_cast<BodyProxy*>(o->getUserPointer());
  if (bp->parts.empty()) return nullptr;
  if (childIndex < 0 || childIndex >= static_cast<int>(bp->parts.size())) childIndex = 0;
  return bp->parts[static_cast<size_t>(childIndex)]->collider;
}

bool IsTrigger(const btCollisionObject* o) { return o->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE; }
bool IsDynamic(const btCollisionObject* o) { return !o->isStaticOrKinematicObject(); }

// Layers, one ragdoll's own parts and still-on-still pairs are filtered here, before any contact
// is computed, so a layer change takes effect on the next step.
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
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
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

}  // namespace

struct detail::BulletWorld::Impl {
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
};

namespace {

void FreeConstraint(btDiscreteDynamicsWorld& world, JointRecord& j) {
  if (!j.constraint) return;
  if (j.inWorld) world.removeConstraint(j.constraint);
  delete j.constraint;
  j.constraint = nullptr;
  j.inWorld = false;
}

}  // namespace

// --- lifetime ----------------------------------------------------------------------------------

detail::BulletWorld::BulletWorld() = default;
detail::BulletWorld::~BulletWorld() = default;

void detail::BulletWorld::Attach() {
  if (!_impl) _impl = std::make_unique<Impl>(this);
  _impl->world.setGravity(ToBt(gravity()));
}

void detail::BulletWorld::Detach() {
  // The scene is gone by now; whatever is left (bodies of objects never disabled) is dropped.
  Impl& im = *_impl;
  while (!im.standalone.empty()) RemoveCollider(*im.standalone.back()->collider);
  for (BodyProxy* bp : im.bodies) bp->body->_joints.clear();
  while (!im.bodies.empty()) RemoveBody(*im.bodies.back()->body);
  for (auto& j : im.joints) FreeConstraint(im.world, j);
  im.joints.clear();
  // A new Bullet world for the next run: the old one's caches (its pair table's size above all)
  // would order the next run's contacts differently, and a replay would go another way.
  _impl.reset();
}

// --- shapes ------------------------------------------------------------------------------------

namespace {

void MakePrimitive(ColliderProxy& p) {
  const ColliderShape s = p.collider->shape();
  switch (s.kind) {
    case ColliderShape::kBox:
      p.primitive = new btBoxShape(ToBt(glm::max(glm::abs(s.size) * 0.5f, Vec3(1e-3f))));
      break;
    case ColliderShape::kSphere:
      p.primitive = new btSphereShape(std::max(s.radius, 1e-3f));
      break;
    case ColliderShape::kCapsule: {
      const float r = std::max(s.radius, 1e-3f);
      const float h = std::max(s.height - 2 * r, 0.0f);
      if (s.direction == 0) p.primitive = new btCapsuleShapeX(r, h);
      else if (s.direction == 2) p.primitive = new btCapsuleShapeZ(r, h);
      else p.primitive = new btCapsuleShape(r, h);
      break;
    }
    case ColliderShape::kMesh: {
      p.mesh = new btTriangleMesh();
      const auto& v = *s.vertices;
      const auto& ix = *s.indices;
      const auto valid = [&](size_t k) { return ix[k] >= 0 && static_cast<size_t>(ix[k]) < v.size(); };
      const auto at = [&](size_t k) { return ToBt(v[static_cast<size_t>(ix[k])]); };
      for (size_t i = 0; i + 2 < ix.size(); i += 3)  // authored triangles may point past the vertices
        if (valid(i) && valid(i + 1) && valid(i + 2)) p.mesh->addTriangle(at(i), at(i + 1), at(i + 2));
      if (p.mesh->getNumTriangles() == 0) p.mesh->addTriangle(btVector3(0, 0, 0), btVector3(0, 0, 0), btVector3(0, 0, 0));
      p.primitive = new btBvhTriangleMeshShape(p.mesh, true);
      break;
    }
  }
}

void FreePrimitive(ColliderProxy& p) {
  delete p.primitive;
  delete p.mesh;
  p.primitive = nullptr;
  p.mesh = nullptr;
}

// A standalone shape is its own primitive, its object placed at the shape's centre (a compound
// of one child would cost every pair it is in far more).
void PlaceStandalone(ColliderProxy& p) {
  const ColliderShape s = p.collider->shape();
  p.center = s.kind == ColliderShape::kMesh ? Vec3(0) : s.center * AbsScale(p.scale);
  p.primitive->setLocalScaling(ToBt(AbsScale(p.scale)));
  p.object->setWorldTransform(Pose(p.pos + p.rot * p.center, p.rot));
  p.object->setInterpolationWorldTransform(p.object->getWorldTransform());
}

// A solid collider joins the Rigidbody on its object, if that body is enabled; meshes stay static.
Rigidbody* BodyFor(const Collider& c) {
  if (c.isTrigger() || dynamic_cast<const MeshCollider*>(&c) || dynamic_cast<const CharacterController*>(&c)) return nullptr;
  Rigidbody* rb = c.gameObject()->GetComponent<Rigidbody>();
  return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

}  // namespace

// --- colliders ---------------------------------------------------------------------------------

void detail::BulletWorld::AddCollider(Collider& c) {
  if (c._proxy) return;
  Impl& im = *_impl;
  auto* p = new ColliderProxy();
  c._proxy = p;
  p->collider = &c;
  p->serial = im.nextSerial++;
  p->trigger = c.isTrigger();
  if (Rigidbody* rb = BodyFor(c); rb && rb->_proxy) {
    p->body = rb;
    rb->_proxy->parts.push_back(p);
    rb->_proxy->shapeDirty = true;
    RefreshBody(*rb);
    return;
  }
  MakePrimitive(*p);
  Transform* t = c.transform();
  p->pos = t->position();
  p->rot = t->rotation();
  p->scale = t->lossyScale();
  auto* o = new btCollisionObject();
  p->object = o;
  o->setCollisionShape(p->primitive);
  PlaceStandalone(*p);
  // Still colliders are static, so bodies resting on them can sleep; a character controller moves
  // itself and wakes what it touches, like a kinematic body. Every one stays active, so triggers
  // meet even what never moves.
  int flags = dynamic_cast<CharacterController*>(&c) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                     : btCollisionObject::CF_STATIC_OBJECT;
  if (p->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setActivationState(DISABLE_DEACTIVATION);
  o->setUserPointer(p);
  o->setUserIndex(kStandalone);
  o->setUserIndex2(c.gameObject()->layer);
  o->setUserIndex3(0);
  p->index = static_cast<int>(im.standalone.size());
  im.standalone.push_back(p);
  im.world.addCollisionObject(o, 1, -1);
}

void detail::BulletWorld::RemoveCollider(Collider& c) {
  if (!c._proxy) return;
  _impl->contacts.Forget(&c);
  RemoveColliderKeepPairs(c);
}

void detail::BulletWorld::RemoveColliderKeepPairs(Collider& c) {
  ColliderProxy* p = c._proxy;
  if (!p) return;
  Impl& im = *_impl;
  c._proxy = nullptr;
  if (p->body) {
    auto& parts = p->body->_proxy->parts;
    parts.erase(std::remove(parts.begin(), parts.end(), p), parts.end());
    p->body->_proxy->shapeDirty = true;
    RefreshBody(*p->body);  // the body lets go of the shape before it goes
    FreePrimitive(*p);
  } else {
    im.world.removeCollisionObject(p->object);
    delete p->object;
    auto& list = im.standalone;
    list[static_cast<size_t>(p->index)] = list.back();
    list[static_cast<size_t>(p->index)]->index = p->index;
    list.pop_back();
    FreePrimitive(*p);
  }
  delete p;
}

void detail::BulletWorld::RefreshCollider(Collider& c) {
  if (!c._proxy) return;
  // Rebuilt in place: the pairs it is in stay, so a resize inside a trigger sends no exit.
  const uint32_t serial = c._proxy->serial;
  RemoveColliderKeepPairs(c);
  AddCollider(c);
  c._proxy->serial = serial;
}

// --- bodies ------------------------------------------------------------------------------------

void detail::BulletWorld::AddBody(Rigidbody& b) {
  if (b._proxy) return;
  Impl& im = *_impl;
  auto* bp = new BodyProxy();
  b._proxy = bp;
  bp->body = &b;
  bp->compound = new btCompoundShape(true, 2);
  bp->shape = bp->compound;
  btRigidBody::btRigidBodyConstructionInfo info(b._mass, nullptr, bp->compound);
  bp->rb = new btRigidBody(info);
  bp->rb->setUserPointer(bp);
  bp->rb->setUserIndex(kBody);
  bp->rb->setFlags(bp->rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bp->index = static_cast<int>(im.bodies.size());
  im.bodies.push_back(bp);
  // Solid colliders already on the object move from standing alone into the body.
  std::vector<Collider*> colliders;
  b.gameObject()->GetComponents(colliders);
  for (Collider* c : colliders)
    if (c->_proxy && BodyFor(*c) == &b) {
      const uint32_t serial = c->_proxy->serial;
      RemoveColliderKeepPairs(*c);
      auto* p = new ColliderProxy();
      c->_proxy = p;
      p->collider = c;
      p->serial = serial;
      p->body = &b;
      bp->parts.push_back(p);
    }
  RefreshBody(b);
  bp->rb->setLinearVelocity(ToBt(b._velocity));
  bp->rb->setAngularVelocity(ToBt(b._angularVelocity));
}

void detail::BulletWorld::RemoveBody(Rigidbody& b) {
  BodyProxy* bp = b._proxy;
  if (!bp) return;
  Impl& im = *_impl;
  b._velocity = FromBt(bp->rb->getLinearVelocity());
  b._angularVelocity = FromBt(bp->rb->getAngularVelocity());
  DetachJoints(b, false);
  if (bp->inWorld) im.world.removeRigidBody(bp->rb);
  auto& list = im.bodies;
  list[static_cast<size_t>(bp->index)] = list.back();
  list[static_cast<size_t>(bp->index)]->index = bp->index;
  list.pop_back();
  b._proxy = nullptr;
  // Its colliders stand alone again while they stay enabled.
  std::vector<ColliderProxy*> parts;
  parts.swap(bp->parts);
  for (ColliderProxy* p : parts) {
    Collider* c = p->collider;
    const uint32_t serial = p->serial;
    FreePrimitive(*p);
    delete p;
    c->_proxy = nullptr;
    AddCollider(*c);
    c->_proxy->serial = serial;
  }
  delete bp->rb;
  delete bp->compound;
  delete bp;
}

// The body's shape from its parts at unit scale, then scaled as a whole: a part's own shape when
// it has one part (see below), else a compound of them.
void detail::BulletWorld::BuildBodyShape(BodyProxy& bp) {
  while (bp.compound->getNumChildShapes() > 0) bp.compound->removeChildShapeByIndex(bp.compound->getNumChildShapes() - 1);
  bp.compound->setLocalScaling(btVector3(1, 1, 1));
  for (ColliderProxy* p : bp.parts) {
    FreePrimitive(*p);
    MakePrimitive(*p);
  }
  const Vec3 scale = AbsScale(bp.scale);
  // A ragdoll's limbs take their mass to their middle; other bodies keep theirs at the transform,
  // which a compound keeps when the collider sits off it.
  const bool ownShape = bp.parts.size() == 1 && (bp.body->_selfGroup > 0 || bp.parts[0]->collider->shape().center == Vec3(0));
  if (ownShape) {
    bp.shape = bp.parts[0]->primitive;
    bp.offset = bp.parts[0]->collider->shape().center * scale;
  } else {
    for (ColliderProxy* p : bp.parts)
      bp.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(p->collider->shape().center)), p->primitive);
    bp.shape = bp.compound;
    bp.offset = Vec3(0);
  }
  bp.shape->setLocalScaling(ToBt(scale));
  bp.rb->setCollisionShape(bp.shape);
  bp.shapeDirty = false;
}

void detail::BulletWorld::RefreshBody(Rigidbody& b) {
  BodyProxy* bp = b._proxy;
  if (!bp) return;
  Impl& im = *_impl;
  btRigidBody* rb = bp->rb;
  Transform* t = b.transform();
  const Vec3 scale = t->lossyScale();
  const bool rebuild = bp->shapeDirty || Moved(scale, bp->scale);
  const bool stays = bp->inWorld && !rebuild && !bp->parts.empty() && b._simulated;
  if (bp->inWorld && !stays) {
    im.world.removeRigidBody(rb);
    bp->inWorld = false;
  }
  if (rebuild) {
    DetachJoints(b, false);  // their anchors depend on the shape's centre and the scale
    bp->scale = scale;
    BuildBodyShape(*bp);
  }
  bp->pos = t->position();
  bp->rot = t->rotation();
  if (!stays) {
    rb->setWorldTransform(BodyPose(*bp, bp->pos, bp->rot));
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
  }
  bp->motion.pose = rb->getWorldTransform();
  if (bp->parts.empty()) {
    DetachJoints(b, true);
    return;  // nothing to collide with: the body waits outside the world
  }
  ApplySettings(*bp);
  if (!b._simulated) {
    DetachJoints(b, true);
    AttachJoints(b);  // made ready for switching on
    return;
  }
  if (!stays) {
    rb->setUserIndex3(b._selfGroup);
    im.world.addRigidBody(rb, 1, -1);
    bp->inWorld = true;
  }
  rb->setGravity(b._useGravity && !b._isKinematic ? ToBt(gravity()) : btVector3(0, 0, 0));
  AttachJoints(b);
}

// Kinematic or dynamic, mass, constraints and drag; a body in the world keeps its place in it.
void detail::BulletWorld::ApplySettings(BodyProxy& bp) {
  Rigidbody& b = *bp.body;
  btRigidBody* rb = bp.rb;
  int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b._isKinematic) {
    rb->setMotionState(&bp.motion);
    rb->setMassProps(0, btVector3(0, 0, 0));
    rb->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    rb->forceActivationState(DISABLE_DEACTIVATION);
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    rb->setMotionState(nullptr);
    const float mass = std::max(b._mass, 1e-4f);
    btVector3 inertia;
    bp.shape->calculateLocalInertia(mass, inertia);
    rb->setCollisionFlags(flags);
    rb->setMassProps(mass, inertia);
    rb->updateInertiaTensor();
    rb->forceActivationState(ACTIVE_TAG);
    rb->setDeactivationTime(0);
  }
  const auto freeze = [&](int bit) { return (b._constraints & bit) ? 0.0f : 1.0f; };
  rb->setLinearFactor(btVector3(freeze(kFreezePositionX), freeze(kFreezePositionY), freeze(kFreezePositionZ)));
  rb->setAngularFactor(btVector3(freeze(kFreezeRotationX), freeze(kFreezeRotationY), freeze(kFreezeRotationZ)));
  // Drag is a rate per second; Bullet's damping is the fraction lost per second.
  rb->setDamping(1 - std::exp(-std::max(b._drag, 0.0f)), 1 - std::exp(-std::max(b._angularDrag, 0.0f)));
  rb->setUserIndex2(b.gameObject()->layer);
}

Vec3 detail::BulletWorld::Velocity(const Rigidbody& b) const { return FromBt(b._proxy->rb->getLinearVelocity()); }
Vec3 detail::BulletWorld::AngularVelocity(const Rigidbody& b) const { return FromBt(b._proxy->rb->getAngularVelocity()); }

void detail::BulletWorld::SetVelocity(Rigidbody& b, const Vec3& v) {
  b._proxy->rb->setLinearVelocity(ToBt(v));
  if (v != Vec3(0)) b._proxy->rb->activate(true);
}

void detail::BulletWorld::SetAngularVelocity(Rigidbody& b, const Vec3& w) {
  b._proxy->rb->setAngularVelocity(ToBt(w));
  if (w != Vec3(0)) b._proxy->rb->activate(true);
}

void detail::BulletWorld::ApplyForce(Rigidbody& b, const Vec3& force, const Vec3* at, ForceMode mode) {
  btRigidBody* rb = b._proxy->rb;
  if (b._isKinematic || !b._proxy->inWorld) return;
  rb->activate(true);
  const btVector3 rel = at ? ToBt(*at) - rb->getWorldTransform().getOrigin() : btVector3(0, 0, 0);
  const float mass = 1 / std::max(rb->getInvMass(), 1e-6f);
  switch (mode) {
    case ForceMode::Force: rb->applyForce(ToBt(force), rel); break;
    case ForceMode::Acceleration: rb->applyForce(ToBt(force * mass), rel); break;
    case ForceMode::Impulse: rb->applyImpulse(ToBt(force), rel); break;
    case ForceMode::VelocityChange: rb->applyImpulse(ToBt(force * mass), rel); break;
  }
}

void detail::BulletWorld::ApplyTorque(Rigidbody& b, const Vec3& torque, ForceMode mode) {
  btRigidBody* rb = b._proxy->rb;
  if (b._isKinematic || !b._proxy->inWorld) return;
  rb->activate(true);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(ToBt(torque)); break;
    case ForceMode::Acceleration: rb->applyTorque(rb->getInvInertiaTensorWorld().inverse() * ToBt(torque)); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(ToBt(torque)); break;
    case ForceMode::VelocityChange: rb->setAngularVelocity(rb->getAngularVelocity() + ToBt(torque)); break;
  }
}

void detail::BulletWorld::MoveBody(Rigidbody& b, const Vec3* position, const Quat* rotation) {
  BodyProxy* bp = b._proxy;
  if (position) {
    bp->hasMovePos = true;
    bp->movePos = *position;
  }
  if (rotation) {
    bp->hasMoveRot = true;
    bp->moveRot = *rotation;
  }
}

void detail::BulletWorld::SetSleeping(Rigidbody& b, bool sleep) {
  btRigidBody* rb = b._proxy->rb;
  if (b._isKinematic) return;
  if (sleep) {
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
    rb->forceActivationState(ISLAND_SLEEPING);
  } else {
    rb->forceActivationState(ACTIVE_TAG);
    rb->activate(true);
  }
}

bool detail::BulletWorld::IsSleeping(const Rigidbody& b) const {
  return !b._isKinematic && b._proxy->inWorld && !b._proxy->rb->isActive();
}

// --- joints ------------------------------------------------------------------------------------

JointId detail::BulletWorld::CreateJoint(Rigidbody& a, Rigidbody& b, const JointDesc& desc) {
  auto& joints = _impl->joints;
  size_t id = 0;
  while (id < joints.size() && joints[id].used) ++id;
  if (id == joints.size()) joints.emplace_back();
  JointRecord& j = joints[id];
  j = JointRecord{};
  j.a = &a;
  j.b = &b;
  j.desc = desc;
  j.used = true;
  a._joints.push_back(static_cast<JointId>(id));
  b._joints.push_back(static_cast<JointId>(id));
  AttachJoint(static_cast<JointId>(id));
  return static_cast<JointId>(id);
}

void detail::BulletWorld::SetJointSpring(JointId id, float stiffness, float damping) {
  if (id < 0 || static_cast<size_t>(id) >= _impl->joints.size()) return;
  JointRecord& j = _impl->joints[static_cast<size_t>(id)];
  j.desc.stiffness = stiffness;
  j.desc.damping = damping;
  if (auto* c = j.constraint) {
    for (int i = 3; i < 6; ++i) {
      c->enableSpring(i, stiffness > 0);
      c->setStiffness(i, stiffness);
      c->setDamping(i, damping);
    }
    if (j.inWorld) {
      j.a->_proxy->rb->activate(true);
      j.b->_proxy->rb->activate(true);
    }
  }
}

void detail::BulletWorld::DestroyJoint(JointId id) {
  if (id < 0 || static_cast<size_t>(id) >= _impl->joints.size()) return;
  JointRecord& j = _impl->joints[static_cast<size_t>(id)];
  FreeConstraint(_impl->world, j);
  for (Rigidbody* r : {j.a.get(), j.b.get()})
    if (r) r->_joints.erase(std::remove(r->_joints.begin(), r->_joints.end(), id), r->_joints.end());
  j = JointRecord{};
}

// Makes the joint's constraint once both bodies exist, and puts it in the world while both are.
void detail::BulletWorld::AttachJoint(JointId id) {
  if (id < 0 || static_cast<size_t>(id) >= _impl->joints.size()) return;
  JointRecord& j = _impl->joints[static_cast<size_t>(id)];
  if (j.inWorld || !j.used) return;
  Rigidbody* a = j.a.get();
  Rigidbody* b = j.b.get();
  if (!a || !b || !a->_proxy || !b->_proxy || a->_proxy->parts.empty() || b->_proxy->parts.empty()) return;
  if (!j.constraint) {
    const JointDesc& d = j.desc;
    // Anchors are authored in transform space; bodies have no scale, so the scale moves into
    // them, and a body that sits at its shape's centre has them measured from there.
    const btTransform fa(ToBt(d.frameA), ToBt(d.anchorA * a->_proxy->scale - a->_proxy->offset));
    const btTransform fb(ToBt(d.frameB), ToBt(d.anchorB * b->_proxy->scale - b->_proxy->offset));
    auto* c = new btGeneric6DofSpring2Constraint(*a->_proxy->rb, *b->_proxy->rb, fa, fb, RO_XYZ);
    c->setLinearLowerLimit(btVector3(0, 0, 0));
    c->setLinearUpperLimit(btVector3(0, 0, 0));
    c->setAngularLowerLimit(ToBt(d.angularLower));
    c->setAngularUpperLimit(ToBt(d.angularUpper));
    for (int i = 3; i < 6; ++i) {
      c->enableSpring(i, d.stiffness > 0);
      c->setStiffness(i, d.stiffness);
      c->setDamping(i, d.damping);
      c->setEquilibriumPoint(i, 0);
    }
    j.constraint = c;
  }
  if (!a->_proxy->inWorld || !b->_proxy->inWorld) return;
  _impl->world.addConstraint(j.constraint, true);
  j.inWorld = true;
}

void detail::BulletWorld::AttachJoints(Rigidbody& b) {
  for (JointId id : b._joints) AttachJoint(id);
}

// Takes the body's joints out of the world; `keep` keeps their constraints for its return.
void detail::BulletWorld::DetachJoints(Rigidbody& b, bool keep) {
  for (JointId id : b._joints) {
    if (static_cast<size_t>(id) >= _impl->joints.size()) continue;
    JointRecord& j = _impl->joints[static_cast<size_t>(id)];
    if (!keep) {
      FreeConstraint(_impl->world, j);
    } else if (j.inWorld) {
      _impl->world.removeConstraint(j.constraint);
      j.inWorld = false;
    }
  }
}

// --- stepping ----------------------------------------------------------------------------------

void detail::BulletWorld::SetGravity(const Vec3& g) {
  PhysicsServer::SetGravity(g);
  _impl->world.setGravity(ToBt(g));
  for (BodyProxy* bp : _impl->bodies)
    if (bp->inWorld && bp->body->_useGravity && !bp->body->_isKinematic) {
      bp->rb->setGravity(ToBt(g));
      bp->rb->activate(true);
    }
}

void detail::BulletWorld::SyncTransforms() {
  Impl& im = *_impl;
  for (ColliderProxy* p : im.standalone) {
    Transform* t = p->collider->transform();
    p->object->setUserIndex2(p->collider->gameObject()->layer);
    const Vec3 s = t->lossyScale();
    const Vec3 pos = t->position();
    const Quat rot = t->rotation();
    const bool resized = Moved(s, p->scale);
    if (resized || Moved(pos, p->pos) || Turned(rot, p->rot)) {
      p->scale = s;
      p->pos = pos;
      p->rot = rot;
      PlaceStandalone(*p);
      if (resized) im.world.updateSingleAabb(p->object);
    }
  }
  for (BodyProxy* bp : im.bodies) SyncBody(*bp);
}

void detail::BulletWorld::SyncBody(BodyProxy& bp) {
  Rigidbody& b = *bp.body;
  Transform* t = b.transform();
  if (bp.hasMovePos) t->SetPosition(bp.movePos);
  if (bp.hasMoveRot) t->SetRotation(bp.moveRot);
  bp.hasMovePos = bp.hasMoveRot = false;
  if (!bp.inWorld) return;
  btRigidBody* rb = bp.rb;
  rb->setUserIndex2(b.gameObject()->layer);
  const Vec3 s = t->lossyScale();
  if (Moved(s, bp.scale)) {
    RefreshBody(b);  // inertia and joint anchors follow the new size
    return;
  }
  const Vec3 pos = t->position();
  const Quat rot = t->rotation();
  if (b._isKinematic) {
    bp.pos = pos;
    bp.rot = rot;
    bp.motion.pose = BodyPose(bp, pos, rot);
    rb->setWorldTransform(bp.motion.pose);  // for queries; the step takes its velocity from the motion
  } else if (Moved(pos, bp.pos) || Turned(rot, bp.rot)) {
    // Script placed a dynamic body: it jumps there.
    bp.pos = pos;
    bp.rot = rot;
    rb->setWorldTransform(BodyPose(bp, pos, rot));
    rb->setInterpolationWorldTransform(rb->getWorldTransform());
    rb->activate(true);
  }
}

void detail::BulletWorld::WriteBack() {
  for (BodyProxy* bp : _impl->bodies) {
    if (!bp->inWorld || bp->body->_isKinematic || !bp->rb->isActive()) continue;
    const btTransform& w = bp->rb->getWorldTransform();
    bp->pos = TransformPosition(*bp, w);
    bp->rot = glm::normalize(FromBt(w.getRotation()));
    bp->body->transform()->SetPositionAndRotation(bp->pos, bp->rot);
  }
}

void detail::BulletWorld::GatherContacts() {
  Impl& im = *_impl;
  im.contacts.BeginStep();
  const int n = im.dispatcher.getNumManifolds();
  for (int i = 0; i < n; ++i) {
    const btPersistentManifold* m = im.dispatcher.getManifoldByIndexInternal(i);
    const int points = m->getNumContacts();
    if (points == 0) continue;
    const btCollisionObject* oa = m->getBody0();
    const btCollisionObject* ob = m->getBody1();
    if (!im.dispatcher.Meet(oa, ob)) continue;  // filtered since the manifold was made
    const bool trigger = IsTrigger(oa) || IsTrigger(ob);
    const float limit = trigger ? kTriggerDepth : kContactSlop;
    int deepest = -1;
    for (int k = 0; k < points; ++k)
      if (m->getContactPoint(k).getDistance() < limit &&
          (deepest < 0 || m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance()))
        deepest = k;
    if (deepest < 0) continue;
    const btManifoldPoint& pt = m->getContactPoint(deepest);
    Collider* ca = ColliderOf(oa, pt.m_index0);
    Collider* cb = ColliderOf(ob, pt.m_index1);
    if (!ca || !cb || ca == cb) continue;
    Vec3 va(0), vb(0);
    if (const btRigidBody* ra = btRigidBody::upcast(oa)) va = FromBt(ra->getLinearVelocity());
    if (const btRigidBody* rb = btRigidBody::upcast(ob)) vb = FromBt(rb->getLinearVelocity());
    im.contacts.Add(ca->_proxy->serial, ca, cb->_proxy->serial, cb, trigger, FromBt(pt.getPositionWorldOnB()),
                    FromBt(pt.m_normalWorldOnB), va - vb);
  }
  im.contacts.EndStep(im.events);
}

void detail::BulletWorld::Send(Collider& receiver, Collider& other, const ContactEvent& e, bool receiverIsA) {
  GameObject* g = receiver.gameObject();
  if (!g->activeInHierarchy()) return;
  auto& list = _impl->receivers;
  list.clear();
  for (auto& c : g->components()) list.emplace_back(c.get());
  Collision collision;
  if (!e.pair.trigger) {
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.point = e.pair.point;
    collision.normal = receiverIsA ? e.pair.normal : -e.pair.normal;
    collision.relativeVelocity = receiverIsA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
  }
  const ObjectHandle otherHandle = other.handle();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (!c || !Object::Resolve(otherHandle) || !g->activeInHierarchy()) continue;
    if (e.pair.trigger) e.enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
    else e.enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
  }
}

void detail::BulletWorld::DispatchEvents() {
  // Handlers may change the world; events were copied out, so they stay valid.
  const auto& events = _impl->events;
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent e = events[i];
    auto* a = static_cast<Collider*>(Object::Resolve(e.pair.ha));
    auto* b = static_cast<Collider*>(Object::Resolve(e.pair.hb));
    if (!a || !b) continue;
    Send(*a, *b, e, true);
    a = static_cast<Collider*>(Object::Resolve(e.pair.ha));
    b = static_cast<Collider*>(Object::Resolve(e.pair.hb));
    if (a && b) Send(*b, *a, e, false);
  }
}

void detail::BulletWorld::FixedStep(float dt) {
  SyncTransforms();
  _impl->world.stepSimulation(dt, 0);
  WriteBack();
  GatherContacts();
  DispatchEvents();
}

int detail::BulletWorld::objectCount() const { return _impl->world.getNumCollisionObjects(); }

// --- queries -----------------------------------------------------------------------------------

namespace {

bool QueryAccepts(const btCollisionObject* o, int layerMask, const btCollisionObject* ignore = nullptr) {
  if (o == ignore) return false;
  if (!((static_cast<uint32_t>(layerMask) >> (o->getUserIndex2() & 31)) & 1u)) return false;
  return Physics::queriesHitTriggers || !IsTrigger(o);
}

struct RayCallback final : btCollisionWorld::ClosestRayResultCallback {
  RayCallback(const btVector3& from, const btVector3& to, int mask) : ClosestRayResultCallback(from, to), layerMask(mask) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask);
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    return ClosestRayResultCallback::addSingleResult(r, normalInWorldSpace);
  }
  int layerMask;
  int child = -1;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
  OverlapCallback(std::vector<Collider*>& o, int mask, const btCollisionObject* self) : out(o), layerMask(mask), query(self) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return QueryAccepts(static_cast<const btCollisionObject*>(proxy->m_clientObject), layerMask, query);
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* w0, int, int index0,
                           const btCollisionObjectWrapper* w1, int, int index1) override {
    if (cp.getDistance() > 0) return 0;
    const bool queryIsFirst = w0->getCollisionObject() == query;
    const btCollisionObject* o = queryIsFirst ? w1->getCollisionObject() : w0->getCollisionObject();
    Collider* c = ColliderOf(o, queryIsFirst ? index1 : index0);
    if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    return 0;
  }
  std::vector<Collider*>& out;
  int layerMask;
  const btCollisionObject* query;
};

}  // namespace

bool detail::BulletWorld::Raycast(const Vec3& origin, const Vec3& dir, float maxDistance, int layerMask, RaycastHit& hit) {
  const float len = glm::length(dir);
  if (len < 1e-8f || !(maxDistance > 0)) return false;
  SyncTransforms();
  _impl->world.updateAabbs();
  const float reach = std::min(maxDistance, 1e6f);
  const btVector3 from = ToBt(origin), to = ToBt(origin + dir / len * reach);
  RayCallback cb(from, to, layerMask);
  _impl->world.rayTest(from, to, cb);
  if (!cb.hasHit()) return false;
  hit.collider = ColliderOf(cb.m_collisionObject, cb.child);
  hit.point = FromBt(cb.m_hitPointWorld);
  hit.normal = glm::normalize(FromBt(cb.m_hitNormalWorld));
  hit.distance = cb.m_closestHitFraction * reach;
  return hit.collider != nullptr;
}

int detail::BulletWorld::OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask) {
  out.clear();
  SyncTransforms();
  _impl->world.updateAabbs();
  Impl& im = *_impl;
  im.querySphere.setUnscaledRadius(std::max(radius, 1e-4f));
  im.queryObject.setCollisionShape(&im.querySphere);
  im.queryObject.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
  OverlapCallback cb(out, layerMask, &im.queryObject);
  im.world.contactTest(&im.queryObject, cb);
  return static_cast<int>(out.size());
}

// --- character controller ------------------------------------------------------------------------

namespace {

struct SweepCallback final : btCollisionWorld::ClosestConvexResultCallback {
  SweepCallback(const btVector3& from, const btVector3& to, const btCollisionObject* self, int layer, const PhysicsServer& w)
      : ClosestConvexResultCallback(from, to), _self(self), _layer(layer), _world(w), _dir((to - from).normalized()) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return o != _self && !IsTrigger(o) && _world.LayersMeet(_layer, o->getUserIndex2());
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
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

int detail::BulletWorld::MoveCharacter(CharacterController& cc, const Vec3& delta) {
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
  if (f < 1 && normal.y >= minUp) flags |= kCollidedBelow;
  else if (f >= 1) pos.y += skin;  // nothing below: the skin was only a probe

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

}  // namespace eng
