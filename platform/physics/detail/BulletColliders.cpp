#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

#include "platform/physics/CharacterController.h"

// Colliders joining and leaving the world: standalone objects, or parts of their object's body.
namespace eng::detail {

void BulletWorld::AddCollider(Collider& c) {
  if (c._proxy) return;
  Impl& im = *_impl;
  auto* p = im.NewProxy();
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
  // itself and wakes what it touches, like a kinematic body. Each step wakes those that are new or
  // moved and lets the others sleep (SyncTransforms).
  int flags = dynamic_cast<CharacterController*>(&c) ? btCollisionObject::CF_KINEMATIC_OBJECT
                                                     : btCollisionObject::CF_STATIC_OBJECT;
  if (p->trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setActivationState(ACTIVE_TAG);
  o->setUserPointer(p);
  o->setUserIndex(kStandalone);
  o->setUserIndex2(c.gameObject()->layer);
  o->setUserIndex3(0);
  p->index = static_cast<int>(im.standalone.size());
  im.standalone.push_back(p);
  im.world.addCollisionObject(o, 1, -1);
}

void BulletWorld::RemoveCollider(Collider& c) {
  if (!c._proxy) return;
  _impl->contacts.Forget(&c);
  RemoveColliderKeepPairs(c);
}

void BulletWorld::RemoveColliderKeepPairs(Collider& c) {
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
  im.FreeProxy(p);
}

void BulletWorld::RefreshCollider(Collider& c) {
  if (!c._proxy) return;
  // Rebuilt in place: the pairs it is in stay, so a resize inside a trigger sends no exit.
  const uint32_t serial = c._proxy->serial;
  RemoveColliderKeepPairs(c);
  AddCollider(c);
  c._proxy->serial = serial;
}

}  // namespace eng::detail
