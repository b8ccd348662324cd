/*
 * Reads a transform's vector, changes one component and writes the whole vector back, in world or
 * local space depending on the method. The Sync methods copy placement from one transform to
 * another, and the rest search or clear the tree below a transform. Null arguments end each call
 * early.
 */
#include "core/ZellTransformExt.h"

#include "platform/core/Engine.h"

using eng::Transform;
using eng::Vec3;

void ZellTransformExt::SetX(Transform* t, float x) {
  if (!t) return;
  Vec3 p = t->position();
  p.x = x;
  t->SetPosition(p);
}

void ZellTransformExt::SetZ(Transform* t, float z) {
  if (!t) return;
  Vec3 p = t->position();
  p.z = z;
  t->SetPosition(p);
}

void ZellTransformExt::AddY(Transform* t, float y) {
  if (!t) return;
  Vec3 p = t->position();
  p.y += y;
  t->SetPosition(p);
}

void ZellTransformExt::SetLocalY(Transform* t, float y) {
  if (!t) return;
  Vec3 p = t->localPosition();
  p.y = y;
  t->SetLocalPosition(p);
}

void ZellTransformExt::SetLocalZ(Transform* t, float z) {
  if (!t) return;
  Vec3 p = t->localPosition();
  p.z = z;
  t->SetLocalPosition(p);
}

void ZellTransformExt::SetLocalScaleY(Transform* t, float y) {
  if (!t) return;
  Vec3 s = t->localScale();
  s.y = y;
  t->SetLocalScale(s);
}

void ZellTransformExt::SetLocalRotY(Transform* t, float y) {
  if (!t) return;
  const Vec3 e = t->localEulerAngles();
  t->SetLocalEulerAngles({e.x, y, e.z});
}

void ZellTransformExt::SyncGlobalPosAndFacing(Transform* s, const Transform* t) {
  if (!s || !t) return;
  s->SetPositionAndRotation(t->position(), t->rotation());
}

void ZellTransformExt::SyncGlobal(Transform* s, const Transform* t) {
  // Tested here as well, because the early return inside SyncGlobalPosAndFacing would not stop the
  // scale from being read below.
  if (!s || !t) return;
  SyncGlobalPosAndFacing(s, t);
  // Only the local scale is copied: under a parent scaled by 2, s ends up twice the size of a t
  // whose parent has scale 1.
  s->SetLocalScale(t->localScale());
}

void ZellTransformExt::SyncLocal(Transform* s, const Transform* t) {
  if (!s || !t) return;
  s->SetLocalPosition(t->localPosition());
  s->SetLocalRotation(t->localRotation());
  s->SetLocalScale(t->localScale());
}

void ZellTransformExt::ResetLocal(Transform* t) {
  if (!t) return;
  t->SetLocalPosition(Vec3(0));
  // The quaternion takes w first, so this is no rotation.
  t->SetLocalRotation(eng::Quat(1, 0, 0, 0));
  t->SetLocalScale(Vec3(1));
}

Transform* ZellTransformExt::Walk2Find(Transform* t, std::string_view name) {
  if (!t) return nullptr;
  if (t->gameObject()->name == name) return t;
  // Each child's whole subtree is searched before the next child, so a deep match under the first
  // child wins over a direct second child.
  for (Transform* child : t->children())
    if (Transform* found = Walk2Find(child, name)) return found;
  return nullptr;
}

bool ZellTransformExt::IsElder(const Transform* s, const Transform* t) {
  if (!s || !t) return false;
  for (const Transform* p = s->parent(); p; p = p->parent())
    if (p == t) return true;
  return false;
}

void ZellTransformExt::DestroyChilds(Transform* t) {
  if (!t) return;
  for (int i = t->childCount() - 1; i >= 0; --i) eng::Destroy(t->GetChild(i)->gameObject());
}

void ZellTransformExt::DestroyChildsImmediate(Transform* t) {
  if (!t) return;
  // Counting down keeps the remaining indices valid while the children disappear one by one.
  for (int i = t->childCount() - 1; i >= 0; --i) eng::DestroyImmediate(t->GetChild(i)->gameObject());
}
