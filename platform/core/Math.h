#pragma once
// Coordinates: Y up, Z forward, X right, left-handed. Euler angles are degrees, applied about Z,
// then X, then Y (rotation = Ry * Rx * Rz); Euler getters return each angle in [0, 360).
// `forward`, `right`, `up` are a rotation applied to +Z, +X, +Y. Only the renderer converts to
// GL's clip space.
#include <glm/glm.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

namespace eng {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;
};

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};

// A half-line: camera picking rays, physics ray casts.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};  // unit length
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Rotation from Euler degrees in the Z, X, Y order.
Quat Euler(float x, float y, float z);
inline Quat Euler(const Vec3& e) { return Euler(e.x, e.y, e.z); }
// Euler degrees of a rotation, each in [0, 360).
Vec3 EulerAngles(const Quat& q);
// Rotation that looks along `forward` with `up` as close to up as it can.
Quat LookRotation(const Vec3& forward, const Vec3& up = kUp);
float Repeat360(float degrees);
Vec3 MoveTowards(const Vec3& from, const Vec3& to, float maxDelta);
float SignedAngle(const Vec3& from, const Vec3& to, const Vec3& axis);
float Angle(const Vec3& from, const Vec3& to);
// Critically damped approach of `target`, reaching it in about `smoothTime` seconds; `velocity`
// carries the motion from one call to the next. No speed limit; never overshoots the target.
Vec3 SmoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float dt);

}  // namespace eng
