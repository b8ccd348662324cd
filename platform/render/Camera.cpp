/*
 * Keeps the list of enabled cameras and converts points between the world and the screen. World
 * points go through the view and projection matrices to viewport fractions and then pixels; the
 * way back builds a camera-space direction from the field of view and turns it by the transform.
 * Both ways share ScreenSize, so they agree on aspect.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"
#include "platform/core/Time.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(Camera, "Camera");

namespace {
std::vector<Camera*>& Enabled() {
  static std::vector<Camera*> list;
  return list;
}
// At least 1 by 1, so aspect never divides by zero.
Vec2 ScreenSize() {
  return {static_cast<float>(std::max(Screen::width, 1)), static_cast<float>(std::max(Screen::height, 1))};
}
}  // namespace

Camera::~Camera() { detail::Unlist(Enabled(), this, &Camera::_index); }
void Camera::OnEnable() { detail::List(Enabled(), this, &Camera::_index); }
void Camera::OnDisable() { detail::Unlist(Enabled(), this, &Camera::_index); }
const std::vector<Camera*>& Camera::All() { return Enabled(); }

// The first tagged camera in the list wins at once; with equal depths the strict comparison keeps
// the one listed earlier.
Camera* Camera::main() {
  Camera* best = nullptr;
  for (Camera* c : Enabled()) {
    if (c->CompareTag("MainCamera")) return c;
    if (!best || c->_depth < best->_depth) best = c;
  }
  return best;
}

float Camera::aspect() const {
  const Vec2 s = ScreenSize();
  return s.x / s.y;
}

// Moves the camera to the origin, then undoes its rotation; the transform's scale is left out.
Mat4 Camera::worldToCameraMatrix() const {
  const Transform* t = transform();
  return glm::mat4_cast(glm::inverse(t->rotation())) * glm::translate(Mat4(1), -t->position());
}

Mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(_fieldOfView), aspect(), _nearClipPlane, _farClipPlane);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
  const Vec4 view = worldToCameraMatrix() * Vec4(world, 1);
  const Vec4 clip = projectionMatrix() * view;
  // A point in the camera's own plane has w near 0, so a tiny divisor stands in. Behind the camera
  // x and y come out mirrored; a negative z tells the caller.
  const float w = std::abs(clip.w) > 1e-6f ? clip.w : 1e-6f;
  return {0.5f + 0.5f * clip.x / w, 0.5f + 0.5f * clip.y / w, view.z};
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
  const Vec3 v = WorldToViewportPoint(world);
  const Vec2 s = ScreenSize();
  return {v.x * s.x, v.y * s.y, v.z};
}

namespace {
// The camera-space direction (z = 1) through a screen point.
Vec3 ViewDirection(const Camera& c, Vec2 screen) {
  const Vec2 s = ScreenSize();
  const float tanHalf = std::tan(glm::radians(c.fieldOfView()) * 0.5f);
  // Pixels to -1..1: on a 540-wide screen, x = 0 gives -1, 270 gives 0 and 540 gives 1.
  const Vec2 ndc = 2.0f * screen / s - 1.0f;
  return {ndc.x * tanHalf * c.aspect(), ndc.y * tanHalf, 1};
}
}  // namespace

Vec3 Camera::ScreenToWorldPoint(const Vec3& screen) const {
  // The direction has z = 1, so scaling by screen.z sets the depth along forward, not the length
  // of the ray.
  const Vec3 local = ViewDirection(*this, Vec2(screen)) * screen.z;
  return transform()->position() + transform()->rotation() * local;
}

Ray Camera::ScreenPointToRay(const Vec2& screen) const {
  const Vec3 dirView = ViewDirection(*this, screen);
  const Quat rot = transform()->rotation();
  return {transform()->position() + rot * (dirView * _nearClipPlane), glm::normalize(rot * dirView)};
}

}  // namespace eng
