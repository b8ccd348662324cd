#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

#include "platform/core/GameObject.h"

// Rigidbodies in the world: their shape from their parts, their settings, velocities and forces.
namespace eng::detail {

BodyProxy* BulletWorld::Impl::NewBody(float mass) {
  if (spareBodies.empty()) {
    // Every body made may come back one day: its room in the spares is made now, with it.
    if (++bodiesMade > spareBodies.capacity()) spareBodies.reserve(2 * bodiesMade);
    auto* bp = new BodyProxy();
    bp->compound = new btCompoundShape(true, 2);
    bp->rb = new btRigidBody(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, bp->compound));
    return bp;
  }
  // A spare keeps its compound (emptied when it left) and the room of its parts' list; its
  // Bullet body is made again in place, as a new one would be.
  BodyProxy* bp = spareBodies.back().release();
  spareBodies.pop_back();
  btRigidBody* rb = bp->rb;
  btCompoundShape* compound = bp->compound;
  std::vector<ColliderProxy*> parts;
  parts.swap(bp->parts);
  *bp = BodyProxy();
  bp->parts.swap(parts);
  bp->compound = compound;
  rb->~btRigidBody();
  bp->rb = new (rb) btRigidBody(btRigidBody::btRigidBodyConstructionInfo(mass, nullptr, compound));
  return bp;
}

void BulletWorld::Impl::DeleteBody::operator()(BodyProxy* bp) const {
  delete bp->rb;
  delete bp->compound;
  delete bp;
}

void BulletWorld::AddBody(Rigidbody& b) {
  if (b._proxy) return;
  Impl& im = *_impl;
  BodyProxy* bp = im.NewBody(b._mass);
  b._proxy = bp;
  bp->body = &b;
  bp->shape = bp->compound;
  bp->rb->setUserPointer(bp);
  bp->rb->setUserIndex(kBody);
  bp->rb->setFlags(bp->rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  bp->index = static_cast<int>(im.bodies.size());
  im.bodies.push_back(bp);
  // Solid colliders already on the object move from standing alone into the body.
  std::vector<Collider*>& colliders = im.scratchColliders;
  colliders.clear();
  b.gameObject()->GetComponents(colliders);
  for (Collider* c : colliders)
    if (c->_proxy && BodyFor(*c) == &b) {
      const uint32_t serial = c->_proxy->serial;
      RemoveColliderKeepPairs(*c);
      auto* p = im.NewProxy();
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

void BulletWorld::RemoveBody(Rigidbody& b) {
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
  std::vector<ColliderProxy*>& parts = im.scratchParts;
  parts.assign(bp->parts.begin(), bp->parts.end());
  bp->parts.clear();
  for (ColliderProxy* p : parts) {
    Collider* c = p->collider;
    const uint32_t serial = p->serial;
    FreePrimitive(*p);
    im.FreeProxy(p);
    c->_proxy = nullptr;
    AddCollider(*c);
    c->_proxy->serial = serial;
  }
  while (bp->compound->getNumChildShapes() > 0)
    bp->compound->removeChildShapeByIndex(bp->compound->getNumChildShapes() - 1);
  im.FreeBody(bp);
}

// The body's shape from its parts at unit scale, then scaled as a whole: a part's own shape when
// it has one part (see below), else a compound of them.
void BulletWorld::BuildBodyShape(BodyProxy& bp) {
  while (bp.compound->getNumChildShapes() > 0)
    bp.compound->removeChildShapeByIndex(bp.compound->getNumChildShapes() - 1);
  bp.compound->setLocalScaling(btVector3(1, 1, 1));
  for (ColliderProxy* p : bp.parts) {
    FreePrimitive(*p);
    MakePrimitive(*p);
  }
  const Vec3 scale = AbsScale(bp.scale);
  // A ragdoll's limbs take their mass to their middle; other bodies keep theirs at the transform,
  // which a compound keeps when the collider sits off it.
  const bool ownShape =
      bp.parts.size() == 1 && (bp.body->_selfGroup > 0 || bp.parts[0]->collider->shape().center == Vec3(0));
  if (ownShape) {
    bp.shape = bp.parts[0]->primitive;
    bp.offset = bp.parts[0]->collider->shape().center * scale;
  } else {
    for (ColliderProxy* p : bp.parts)
      bp.compound->addChildShape(btTransform(btQuaternion::getIdentity(), ToBt(p->collider->shape().center)),
                                 p->primitive);
    bp.shape = bp.compound;
    bp.offset = Vec3(0);
  }
  bp.shape->setLocalScaling(ToBt(scale));
  bp.rb->setCollisionShape(bp.shape);
  bp.shapeDirty = false;
}

void BulletWorld::RefreshBody(Rigidbody& b) {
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
void BulletWorld::ApplySettings(BodyProxy& bp) {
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

Vec3 BulletWorld::Velocity(const Rigidbody& b) const { return FromBt(b._proxy->rb->getLinearVelocity()); }
Vec3 BulletWorld::AngularVelocity(const Rigidbody& b) const { return FromBt(b._proxy->rb->getAngularVelocity()); }

void BulletWorld::SetVelocity(Rigidbody& b, const Vec3& v) {
  b._proxy->rb->setLinearVelocity(ToBt(v));
  if (v != Vec3(0)) b._proxy->rb->activate(true);
}

void BulletWorld::SetAngularVelocity(Rigidbody& b, const Vec3& w) {
  b._proxy->rb->setAngularVelocity(ToBt(w));
  if (w != Vec3(0)) b._proxy->rb->activate(true);
}

void BulletWorld::ApplyForce(Rigidbody& b, const Vec3& force, const Vec3* at, ForceMode mode) {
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

void BulletWorld::ApplyTorque(Rigidbody& b, const Vec3& torque, ForceMode mode) {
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

void BulletWorld::MoveBody(Rigidbody& b, const Vec3* position, const Quat* rotation) {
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

void BulletWorld::SetSleeping(Rigidbody& b, bool sleep) {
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

bool BulletWorld::IsSleeping(const Rigidbody& b) const {
  return !b._isKinematic && b._proxy->inWorld && !b._proxy->rb->isActive();
}

}  // namespace eng::detail
