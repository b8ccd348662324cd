/*
 * Keeps a tree of transforms and converts between local and world values. The local values are the
 * source: setters change them and mark the subtree dirty, and the next world read rebuilds the
 * matrix in UpdateWorld(). SetPosition() and SetRotation() turn world values into local ones
 * through the current parent, and SetParent() relies on them to hold a pose across a move.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

Transform::~Transform() = default;

void Transform::MarkDirty() {
  if (_dirty) return;
  _dirty = true;
  for (Transform* c : _children) c->MarkDirty();
}

void Transform::UpdateWorld() const {
  // Scaling the columns of the rotation and then placing the position makes a point scaled first,
  // then rotated, then moved.
  Mat4 m = glm::mat4_cast(_localRotation);
  m[0] *= _localScale.x;
  m[1] *= _localScale.y;
  m[2] *= _localScale.z;
  m[3] = Vec4(_localPosition, 1);
  if (_parent) {
    // Asking the parent for its matrix cleans its ancestors first, so a clean transform is not
    // left under a dirty one.
    _localToWorld = _parent->localToWorldMatrix() * m;
    _worldRotation = _parent->rotation() * _localRotation;
  } else {
    _localToWorld = m;
    _worldRotation = _localRotation;
  }
  _dirty = false;
}

// A product per axis that ignores rotations between the levels; it is not cached, so each call
// walks up to the root.
Vec3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const Vec3& p) {
  _localPosition = _parent ? Vec3(_parent->worldToLocalMatrix() * Vec4(p, 1)) : p;
  MarkDirty();
}

void Transform::SetRotation(const Quat& q) {
  _localRotation = glm::normalize(_parent ? glm::inverse(_parent->rotation()) * q : q);
  MarkDirty();
}

Vec3 Transform::TransformPoint(const Vec3& p) const { return Vec3(localToWorldMatrix() * Vec4(p, 1)); }
Vec3 Transform::InverseTransformPoint(const Vec3& p) const { return Vec3(worldToLocalMatrix() * Vec4(p, 1)); }

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // A parent from this transform's own subtree would close a loop, and the walks up in root() and
  // IsChildOf() might not end.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(this))) return;
  // The world values must be read before _parent changes, since they are computed through it.
  const Vec3 pos = position();
  const Quat rot = rotation();
  const Vec3 scale = lossyScale();
  if (_parent) {
    auto& s = _parent->_children;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
  }
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  _dirty = false;  // so the whole subtree is marked
  MarkDirty();
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    const Vec3 ps = parent ? parent->lossyScale() : Vec3(1);
    // A world scale of 6 under a parent of 2 gives a local 3. On an axis where the parent's scale
    // is 0 the old world scale is taken as it is.
    _localScale =
        Vec3(ps.x ? scale.x / ps.x : scale.x, ps.y ? scale.y / ps.y : scale.y, ps.z ? scale.z / ps.z : scale.z);
    MarkDirty();
  }
  gameObject()->RefreshActive();
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // Clamped after the removal: with three children two remain, so 2 is the highest index and means
  // last.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

// Goes down one name per round: "Door/GetIn" finds "Door" among the children, then "GetIn" among
// its children. The first child with a matching name is taken without trying later namesakes, and
// an empty path gives this transform itself.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* c : at->_children)
      if (c->gameObject()->name == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at);
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

// The walk starts at this transform, so it counts as a child of itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == other) return true;
  return false;
}

}  // namespace eng
