#pragma once
// Colliders give an object a shape in the physics world. A solid collider on an object with a
// Rigidbody is part of that body; any other collider stands alone and follows its transform.
// Triggers never push anything; they report OnTriggerEnter/Exit to the components of both objects.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

namespace detail {
class BulletWorld;
}

class GameObject;
class Rigidbody;

struct Collision {
  Collider* collider = nullptr;      // the other collider
  GameObject* gameObject = nullptr;  // its object
  Vec3 point{0};
  Vec3 normal{0};            // points towards the receiving object
  Vec3 relativeVelocity{0};  // the receiver's velocity minus the other's
};

// Axis-aligned box in world space.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  Vec3 ClosestPoint(const Vec3& p) const { return glm::clamp(p, min, max); }
  bool Contains(const Vec3& p) const { return glm::all(glm::equal(ClosestPoint(p), p)); }
};

// What a collider stands for, in its object's local space before scale.
struct ColliderShape {
  enum Kind { kBox, kSphere, kCapsule, kMesh };
  Kind kind = kBox;
  Vec3 center{0};
  Vec3 size{1};
  float radius = 0.5f;
  float height = 2;
  int direction = 1;  // capsule axis: 0 X, 1 Y, 2 Z
  const std::vector<Vec3>* vertices = nullptr;
  const std::vector<int>* indices = nullptr;  // three per triangle
};

class Collider : public Component {
 public:
  ~Collider() override;

  bool isTrigger() const { return _isTrigger; }
  void SetTrigger(bool on);
  // The body this collider belongs to (a Rigidbody on the same object), or null.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the shape.
  Bounds bounds() const;
  Vec3 ClosestPointOnBounds(const Vec3& p) const { return bounds().ClosestPoint(p); }

  virtual ColliderShape shape() const = 0;

  template <class F>
  static void Reflect(F& f) {
    f.Add("isTrigger", &Collider::_isTrigger);
  }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // Subclasses call this when a shape parameter changes.
  void ShapeChanged();
  bool _isTrigger = false;

 private:
  friend class detail::BulletWorld;
  struct ColliderProxy* _proxy = nullptr;
};

}  // namespace eng
