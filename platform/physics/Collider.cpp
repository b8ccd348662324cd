/*
 * Ties a collider's enabling, disabling and destruction to the physics server and works out its
 * world-space box. A set _proxy decides whether a removal or a refresh reaches the server, so a
 * change made outside the world costs nothing. bounds() needs only shape() and the transform, not
 * the proxy.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsServer.h"

namespace eng {

namespace {

// The shape's box in its object's local space.
void LocalBox(const ColliderShape& s, Vec3& lo, Vec3& hi) {
  Vec3 half(0.5f);
  switch (s.kind) {
    case ColliderShape::kBox: half = glm::abs(s.size) * 0.5f; break;
    case ColliderShape::kSphere: half = Vec3(s.radius); break;
    case ColliderShape::kCapsule:
      half = Vec3(s.radius);
      // A height below the diameter counts as a sphere: height 0.6 with radius 0.5 gives max(0.3,
      // 0.5) = 0.5.
      half[std::clamp(s.direction, 0, 2)] = std::max(s.height * 0.5f, s.radius);
      break;
    case ColliderShape::kMesh:
      if (!s.vertices || s.vertices->empty()) {
        lo = hi = s.center;
        return;
      }
      lo = hi = (*s.vertices)[0];
      for (const Vec3& v : *s.vertices) {
        lo = glm::min(lo, v);
        hi = glm::max(hi, v);
      }
      return;
  }
  lo = s.center - half;
  hi = s.center + half;
}

}  // namespace

Collider::~Collider() = default;

void Collider::SetTrigger(bool on) {
  if (_isTrigger == on) return;
  _isTrigger = on;
  ShapeChanged();
}

void Collider::ShapeChanged() {
  if (_proxy) PhysicsServer::Get().RefreshCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // A trigger stands alone even when its object has a Rigidbody.
  if (_isTrigger) return nullptr;
  return gameObject()->GetComponent<Rigidbody>();
}

Bounds Collider::bounds() const {
  Vec3 lo, hi;
  LocalBox(shape(), lo, hi);
  const Mat4 m = transform()->localToWorldMatrix();
  // Starts inside out, so the first corner sets both ends.
  Bounds b{Vec3(std::numeric_limits<float>::max()), Vec3(-std::numeric_limits<float>::max())};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: 5 (binary 101) is hi.x, lo.y, hi.z. Rotation can make any of
    // the eight the outermost, so all are transformed.
    const Vec3 corner(i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z);
    const Vec3 w = Vec3(m * Vec4(corner, 1));
    b.min = glm::min(b.min, w);
    b.max = glm::max(b.max, w);
  }
  return b;
}

void Collider::OnEnable() { PhysicsServer::Get().AddCollider(*this); }

void Collider::OnDisable() {
  if (_proxy) PhysicsServer::Get().RemoveCollider(*this);
}

void Collider::OnDestroy() {
  if (_proxy) PhysicsServer::Get().RemoveCollider(*this);
}

}  // namespace eng
