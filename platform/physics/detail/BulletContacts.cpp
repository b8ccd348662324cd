/*
 * Turns Bullet's contact manifolds into enter and exit calls on components. GatherContacts reduces
 * a manifold to its deepest point and hands the collider pair to the contact tracker, which fills
 * the shared event list. DispatchEvents then walks that list and has Send deliver an event to A's
 * object first, then to B's. Since handlers run arbitrary game code, colliders are looked up again
 * by handle between calls.
 */
#include "platform/physics/detail/BulletTypes.h"

// The touching pairs of each step become trigger and collision events on both objects.
namespace eng::detail {

void BulletWorld::GatherContacts() {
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
    // The test below is strict: a gap of 0.004 counts as contact for a solid pair (limit 0.01),
    // but a trigger pair needs a distance below zero.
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
    // ColliderOf gives null for a body that has no parts left.
    if (!ca || !cb || ca == cb) continue;
    Vec3 va(0), vb(0);
    if (const btRigidBody* ra = btRigidBody::upcast(oa)) va = FromBt(ra->getLinearVelocity());
    if (const btRigidBody* rb = btRigidBody::upcast(ob)) vb = FromBt(rb->getLinearVelocity());
    // Normal and velocity are both stored from A's side: the normal points from B towards A, and
    // the velocity is A's relative to B.
    im.contacts.Add(ca->_proxy->serial, ca, cb->_proxy->serial, cb, trigger, FromBt(pt.getPositionWorldOnB()),
                    FromBt(pt.m_normalWorldOnB), va - vb);
  }
  im.contacts.EndStep(im.events);
}

void BulletWorld::Send(Collider& receiver, Collider& other, const ContactEvent& e, bool receiverIsA) {
  GameObject* g = receiver.gameObject();
  if (!g->activeInHierarchy()) return;
  auto& list = _impl->receivers;
  list.clear();
  // Weak references are copied first, because a handler may add or destroy components while the
  // loop runs.
  for (auto& c : g->components()) list.emplace_back(c.get());
  Collision collision;
  if (!e.pair.trigger) {
    collision.collider = &other;
    collision.gameObject = other.gameObject();
    collision.point = e.pair.point;
    // B sees the pair mirrored: a normal of (0, 1, 0) for A reaches B as (0, -1, 0).
    collision.normal = receiverIsA ? e.pair.normal : -e.pair.normal;
    collision.relativeVelocity = receiverIsA ? e.pair.relativeVelocity : -e.pair.relativeVelocity;
  }
  const ObjectHandle otherHandle = other.handle();
  for (size_t i = 0; i < list.size(); ++i) {
    Component* c = list[i].get();
    if (!c || !Object::Resolve(otherHandle) || !g->activeInHierarchy()) continue;
    if (e.pair.trigger)
      e.enter ? c->OnTriggerEnter(other) : c->OnTriggerExit(other);
    else
      e.enter ? c->OnCollisionEnter(collision) : c->OnCollisionExit(collision);
  }
}

void BulletWorld::DispatchEvents() {
  // Handlers may change the world; events were copied out, so they stay valid.
  const auto& events = _impl->events;
  for (size_t i = 0; i < events.size(); ++i) {
    const ContactEvent e = events[i];
    auto* a = static_cast<Collider*>(Object::Resolve(e.pair.ha));
    auto* b = static_cast<Collider*>(Object::Resolve(e.pair.hb));
    if (!a || !b) continue;
    Send(*a, *b, e, true);
    // A's handlers may have destroyed either collider, so the old pointers can't be reused; B
    // hears nothing if one is gone.
    a = static_cast<Collider*>(Object::Resolve(e.pair.ha));
    b = static_cast<Collider*>(Object::Resolve(e.pair.hb));
    if (a && b) Send(*b, *a, e, false);
  }
}

}  // namespace eng::detail
