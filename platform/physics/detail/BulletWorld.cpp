#include "platform/physics/detail/BulletTypes.h"

// The world's lifetime and its step: transforms into Bullet, the step, dynamic bodies back out, then the events.
namespace eng::detail {

BulletWorld::BulletWorld() = default;
BulletWorld::~BulletWorld() = default;

void BulletWorld::Attach() {
  if (!_impl) _impl = std::make_unique<Impl>(this);
  _impl->world.setGravity(ToBt(gravity()));
}

void BulletWorld::Detach() {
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

void BulletWorld::SetGravity(const Vec3& g) {
  PhysicsServer::SetGravity(g);
  _impl->world.setGravity(ToBt(g));
  for (BodyProxy* bp : _impl->bodies)
    if (bp->inWorld && bp->body->_useGravity && !bp->body->_isKinematic) {
      bp->rb->setGravity(ToBt(g));
      bp->rb->activate(true);
    }
}

// A standalone collider that is new or was placed since the last step (by its transform here, or
// by a character controller's move), or whose layer meets others anew, is awake; one that stands
// still sleeps, so Bullet neither works out its bounds again nor pairs it anew with another
// sleeper: two colliders that both stand still cannot begin or stop touching, and the contacts
// they had stay as they were.
void BulletWorld::SyncTransforms() {
  Impl& im = *_impl;
  const bool layersChanged = layerRevision() != im.layerRevision;
  im.layerRevision = layerRevision();
  for (ColliderProxy* p : im.standalone) {
    Transform* t = p->collider->transform();
    const int layer = p->collider->gameObject()->layer;
    bool awake = layersChanged || p->object->getUserIndex2() != layer;
    p->object->setUserIndex2(layer);
    const Vec3 s = t->lossyScale();
    const Vec3 pos = t->position();
    const Quat rot = t->rotation();
    const bool resized = Moved(s, p->scale);
    if (resized || Moved(pos, p->pos) || Turned(rot, p->rot)) {
      awake = true;
      p->scale = s;
      p->pos = pos;
      p->rot = rot;
      PlaceStandalone(*p);
      if (resized) im.world.updateSingleAabb(p->object);
    }
    awake = awake || p->object->getUpdateRevisionInternal() != p->revision;
    p->revision = p->object->getUpdateRevisionInternal();
    p->object->setActivationState(awake ? ACTIVE_TAG : ISLAND_SLEEPING);
  }
  for (BodyProxy* bp : im.bodies) SyncBody(*bp);
}

void BulletWorld::SyncBody(BodyProxy& bp) {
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

void BulletWorld::WriteBack() {
  for (BodyProxy* bp : _impl->bodies) {
    if (!bp->inWorld || bp->body->_isKinematic || !bp->rb->isActive()) continue;
    const btTransform& w = bp->rb->getWorldTransform();
    bp->pos = TransformPosition(*bp, w);
    bp->rot = glm::normalize(FromBt(w.getRotation()));
    bp->body->transform()->SetPositionAndRotation(bp->pos, bp->rot);
  }
}

void BulletWorld::FixedStep(float dt) {
  SyncTransforms();
  _impl->world.stepSimulation(dt, 0);
  WriteBack();
  GatherContacts();
  DispatchEvents();
}

int BulletWorld::objectCount() const { return _impl->world.getNumCollisionObjects(); }

}  // namespace eng::detail
