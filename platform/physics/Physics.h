#pragma once
// The physics world as the game sees it: gravity, the layer collision matrix and queries.
// It steps at the fixed step (0.02 s) inside the engine's frame, after FixedUpdate: transforms are
// read into bodies, Bullet steps, dynamic bodies write back, then trigger and collision
// enter/exit reach the components of both objects. Settings go back to their defaults when the
// engine shuts down.
#include <limits>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct RaycastHit {
  Vec3 point{0};
  Vec3 normal{0};
  float distance = 0;
  Collider* collider = nullptr;
  Rigidbody* rigidbody() const;
  GameObject* gameObject() const;
  Transform* transform() const;
};

class Physics {
 public:
  static constexpr int kAllLayers = -1;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  // Whether queries report triggers (they do unless turned off).
  static inline bool queriesHitTriggers = true;

  static Vec3 gravity();
  static void SetGravity(const Vec3& g);
  // Colliders on layers a and b stop meeting (no contact, no trigger event) when `ignore`.
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);

  // The nearest collider along the ray within `maxDistance` on a layer in `layerMask`.
  static bool Raycast(const Vec3& origin, const Vec3& direction, float maxDistance, int layerMask, RaycastHit& hit);
  static bool Raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance = kInfinity,
                      int layerMask = kAllLayers) {
    return Raycast(origin, direction, maxDistance, layerMask, hit);
  }
  // Colliders touching the sphere; `out` is cleared first. Returns their number.
  static int OverlapSphere(const Vec3& center, float radius, std::vector<Collider*>& out, int layerMask = kAllLayers);
  // Moves every body to its transform now (queries do this themselves).
  static void SyncTransforms();
  // Bodies and standalone colliders in the world (diagnostics).
  static int objectCount();
};

}  // namespace eng
