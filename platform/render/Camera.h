#pragma once
// A perspective camera looking along its transform's forward (+Z). Screen points are pixels of
// the game screen with the origin at the bottom-left (as touches are); a screen point's z is the
// distance in front of the camera in world units.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Camera : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_fieldOfView", &Camera::_fieldOfView)
        .Add("_nearClipPlane", &Camera::_nearClipPlane)
        .Add("_farClipPlane", &Camera::_farClipPlane)
        .Add("_backgroundColor", &Camera::_backgroundColor)
        .Add("_depth", &Camera::_depth);
  }
  ~Camera() override;

  // The enabled camera tagged "MainCamera", else the enabled camera of lowest depth; null if none.
  static Camera* main();
  static const std::vector<Camera*>& All();

  float fieldOfView() const { return _fieldOfView; }  // vertical, degrees
  void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
  float nearClipPlane() const { return _nearClipPlane; }
  void SetNearClipPlane(float d) { _nearClipPlane = d; }
  float farClipPlane() const { return _farClipPlane; }
  void SetFarClipPlane(float d) { _farClipPlane = d; }
  Color backgroundColor() const { return _backgroundColor; }
  void SetBackgroundColor(Color c) { _backgroundColor = c; }
  float depth() const { return _depth; }
  float aspect() const;

  Mat4 worldToCameraMatrix() const;  // camera space keeps +Z forward
  Mat4 projectionMatrix() const;     // to GL clip space
  Mat4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }

  Vec3 WorldToScreenPoint(const Vec3& world) const;
  Vec3 WorldToViewportPoint(const Vec3& world) const;  // x, y in 0..1
  Vec3 ScreenToWorldPoint(const Vec3& screen) const;
  // From the near plane through the screen point.
  Ray ScreenPointToRay(const Vec2& screen) const;
  Ray ScreenPointToRay(const Vec3& screen) const { return ScreenPointToRay(Vec2(screen)); }

  void OnEnable() override;
  void OnDisable() override;

 private:
  float _fieldOfView = 60;
  float _nearClipPlane = 0.3f;
  float _farClipPlane = 1000;
  Color _backgroundColor{0.19f, 0.30f, 0.47f, 1};
  float _depth = 0;
  int _index = -1;
};

}  // namespace eng
