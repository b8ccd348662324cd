#include "platform/physics/detail/BulletTypes.h"

#include <algorithm>

// Joints between bodies (a ragdoll's): made once both bodies exist, in the world while both are.
namespace eng::detail {

void FreeConstraint(btDiscreteDynamicsWorld& world, JointRecord& j) {
  if (!j.constraint) return;
  if (j.inWorld) world.removeConstraint(j.constraint);
  delete j.constraint;
  j.constraint = nullptr;
  j.inWorld = false;
}

JointId BulletWorld::CreateJoint(Rigidbody& a, Rigidbody& b, const JointDesc& desc) {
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

void BulletWorld::SetJointSpring(JointId id, float stiffness, float damping) {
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

void BulletWorld::DestroyJoint(JointId id) {
  if (id < 0 || static_cast<size_t>(id) >= _impl->joints.size()) return;
  JointRecord& j = _impl->joints[static_cast<size_t>(id)];
  FreeConstraint(_impl->world, j);
  for (Rigidbody* r : {j.a.get(), j.b.get()})
    if (r) r->_joints.erase(std::remove(r->_joints.begin(), r->_joints.end(), id), r->_joints.end());
  j = JointRecord{};
}

// Makes the joint's constraint once both bodies exist, and puts it in the world while both are.
void BulletWorld::AttachJoint(JointId id) {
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

void BulletWorld::AttachJoints(Rigidbody& b) {
  for (JointId id : b._joints) AttachJoint(id);
}

// Takes the body's joints out of the world; `keep` keeps their constraints for its return.
void BulletWorld::DetachJoints(Rigidbody& b, bool keep) {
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

}  // namespace eng::detail
