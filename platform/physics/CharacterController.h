#pragma once
// A capsule moved by script with collisions: Move(delta) slides along what it touches, climbs
// steps up to `stepOffset` and reports whether it stands on ground. It is a solid collider, so
// triggers see it and dynamic bodies are pushed aside.
#include "platform/physics/Collider.h"

namespace eng {

namespace detail {
class BulletWorld;
}

enum CollisionFlags : int { kCollidedNone = 0, kCollidedSides = 1, kCollidedAbove = 2, kCollidedBelow = 4 };

class CharacterController : public Collider {
 public:
  // Moves by `delta` (world units) and returns the CollisionFlags of the move.
  int Move(const Vec3& delta);
  bool isGrounded() const { return _isGrounded; }
  int collisionFlags() const { return _collisionFlags; }
  Vec3 velocity() const { return _velocity; }  // of the last move

  const Vec3& center() const { return _center; }
  float radius() const { return _radius; }
  float height() const { return _height; }
  float stepOffset() const { return _stepOffset; }
  float slopeLimit() const { return _slopeLimit; }
  float skinWidth() const { return _skinWidth; }
  void SetCenter(const Vec3& c) {
    _center = c;
    ShapeChanged();
  }
  void SetRadius(float r) {
    _radius = r;
    ShapeChanged();
  }
  void SetHeight(float h) {
    _height = h;
    ShapeChanged();
  }
  void SetStepOffset(float s) { _stepOffset = s; }
  void SetSlopeLimit(float degrees) { _slopeLimit = degrees; }
  ColliderShape shape() const override;

  template <class F>
  static void Reflect(F& f) {
    f.Add("center", &CharacterController::_center).Add("radius", &CharacterController::_radius);
    f.Add("height", &CharacterController::_height).Add("stepOffset", &CharacterController::_stepOffset);
    f.Add("slopeLimit", &CharacterController::_slopeLimit).Add("skinWidth", &CharacterController::_skinWidth);
  }

 private:
  friend class detail::BulletWorld;
  Vec3 _center{0, 1, 0};
  float _radius = 0.5f;
  float _height = 2;
  float _stepOffset = 0.3f;
  float _slopeLimit = 45;
  float _skinWidth = 0.02f;
  bool _isGrounded = false;
  int _collisionFlags = kCollidedNone;
  Vec3 _velocity{0};
};

}  // namespace eng
