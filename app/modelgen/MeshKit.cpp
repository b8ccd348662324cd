/*
 * Builds flat-shaded meshes from a few solids, all reduced to convex polygons. Box and Lathe work
 * out corner points and a rough outward direction and hand them to Polygon, which sorts, places
 * and triangulates them; Cylinder, Cone and Ball are only profiles for Lathe. Placement is a stack
 * of matrices that Polygon and Append read at the moment they add geometry, so a Push affects
 * later shapes until its Pop and never those already in the mesh.
 */
#include "app/modelgen/MeshKit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace modelgen {
namespace {
constexpr float kPi = 3.14159265358979f;
}

// Red ends up in the lowest byte and alpha is always 255: "#8a5a3c" gives 0xff3c5a8a.
uint32_t Hex(const char* hex) {
  const unsigned long v = std::strtoul(hex + (hex[0] == '#' ? 1 : 0), nullptr, 16);
  const uint32_t r = (v >> 16) & 0xff, g = (v >> 8) & 0xff, b = v & 0xff;
  return r | (g << 8) | (b << 16) | (0xffu << 24);
}

// Scales the three colour bytes and keeps alpha. The clamp stops a bright channel from spilling
// into the next byte.
uint32_t Shade(uint32_t color, float factor) {
  uint32_t out = color & 0xff000000u;
  for (int k = 0; k < 3; ++k) {
    const float c = float((color >> (8 * k)) & 0xff) * factor;
    out |= uint32_t(std::clamp(c, 0.0f, 255.0f)) << (8 * k);
  }
  return out;
}

void MeshKit::Push(Vec3 at, Vec3 euler, Vec3 scale) {
  // Read right to left: scale, then turn, then move, all inside the enclosing frame.
  const Mat4 local = glm::translate(Mat4(1), at) * glm::mat4_cast(eng::Euler(euler)) * glm::scale(Mat4(1), scale);
  _frames.push_back(_frames.back() * local);
}

void MeshKit::Pop() {
  // The identity frame at the bottom stays, so _frames.back() is valid even after an extra Pop.
  if (_frames.size() > 1) _frames.pop_back();
}

Vec3 MeshKit::Place(Vec3 p) const { return Vec3(_frames.back() * eng::Vec4(p, 1)); }

Vec3 MeshKit::Turn(Vec3 n) const {
  const glm::mat3 m(_frames.back());
  // The inverse transpose keeps normals perpendicular under uneven scale: with scale (2, 1, 1),
  // the direction (1, 1, 0) becomes (0.5, 1, 0) before normalizing. A zero scale on an axis has no
  // inverse.
  return glm::normalize(glm::transpose(glm::inverse(m)) * n);
}

// Points of a convex face sorted round their centre, wound so that (b - a) x (c - a) points
// outward, as the renderer expects of a front face.
void MeshKit::Polygon(std::vector<Vec3> pts, Vec3 outward, uint32_t color) {
  if (pts.size() < 3) return;
  Vec3 c(0);
  for (const Vec3& p : pts) c += p;
  c /= float(pts.size());
  const Vec3 n = glm::normalize(outward);
  // u and v span the face, with u x v = n, so rising angles run counter-clockwise seen from
  // outside. The fallback covers a first point lying on the centre.
  const Vec3 u =
      glm::normalize(glm::length(pts[0] - c) > 1e-6f ? pts[0] - c : glm::cross(n, Vec3(0.31f, 0.52f, 0.79f)));
  const Vec3 v = glm::cross(n, u);
  std::sort(pts.begin(), pts.end(), [&](const Vec3& a, const Vec3& b) {
    return std::atan2(glm::dot(a - c, v), glm::dot(a - c, u)) < std::atan2(glm::dot(b - c, v), glm::dot(b - c, u));
  });
  std::vector<Vec3> world(pts.size());
  for (size_t i = 0; i < pts.size(); ++i) world[i] = Place(pts[i]);
  Vec3 fn = glm::cross(world[1] - world[0], world[2] - world[0]);
  // The first three points may lie on one line and give no normal, so later points are tried.
  for (size_t i = 3; glm::length(fn) < 1e-9f && i < world.size(); ++i)
    fn = glm::cross(world[1] - world[0], world[i] - world[0]);
  const Vec3 wn = Turn(n);
  // A frame with a negative scale mirrors the face and flips its winding; reversing restores it.
  if (glm::dot(fn, wn) < 0) std::reverse(world.begin(), world.end());
  const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
  for (const Vec3& p : world) mesh.vertices.push_back({p, wn, Vec2(0), color});
  // A fan from the first point, which is why the face must be convex: four points give (0, 1, 2)
  // and (0, 2, 3).
  for (uint32_t i = 1; i + 1 < world.size(); ++i)
    mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
}

void MeshKit::Box(Vec3 centre, Vec3 size, uint32_t color, float bevel) {
  const Vec3 h = size * 0.5f;
  // Twice the smallest half-size is the smallest side: a 1.6 x 0.1 x 0.5 box with bevel 0.2 gets b
  // = 0.02. The 0.45 limit keeps the inset points from crossing the middle.
  const float b = std::min({h.x, h.y, h.z}) * 2 * std::clamp(bevel, 0.0f, 0.45f);
  // Corner (sx, sy, sz) has three points, one on each of the faces meeting there.
  auto point = [&](int sx, int sy, int sz, int axis) {
    Vec3 p(float(sx) * (h.x - b), float(sy) * (h.y - b), float(sz) * (h.z - b));
    p[axis] = float(axis == 0 ? sx : axis == 1 ? sy : sz) * h[axis];
    return centre + p;
  };
  const int s[2] = {-1, 1};
  for (int axis = 0; axis < 3; ++axis)
    for (int sign : s) {  // the six faces
      std::vector<Vec3> pts;
      for (int a : s)
        for (int c : s) {
          int v[3];
          v[axis] = sign;
          v[(axis + 1) % 3] = a;
          v[(axis + 2) % 3] = c;
          pts.push_back(point(v[0], v[1], v[2], axis));
        }
      Vec3 n(0);
      n[axis] = float(sign);
      Polygon(pts, n, color);
    }
  // Without a bevel the faces already meet, and chamfers would have no area.
  if (b <= 0) return;
  for (int i = 0; i < 3; ++i) {  // the twelve chamfers along the edges
    // The edge runs along l, between the faces on i and j.
    const int j = (i + 1) % 3, l = (i + 2) % 3;
    for (int si : s)
      for (int sj : s) {
        std::vector<Vec3> pts;
        for (int sl : s) {
          int v[3];
          v[i] = si;
          v[j] = sj;
          v[l] = sl;
          pts.push_back(point(v[0], v[1], v[2], i));
          pts.push_back(point(v[0], v[1], v[2], j));
        }
        Vec3 n(0);
        n[i] = float(si);
        n[j] = float(sj);
        Polygon(pts, n, color);
      }
  }
  for (int sx : s)
    for (int sy : s)
      for (int sz : s)  // the eight corner triangles
        Polygon({point(sx, sy, sz, 0), point(sx, sy, sz, 1), point(sx, sy, sz, 2)},
                Vec3(float(sx), float(sy), float(sz)), color);
}

void MeshKit::Lathe(Vec3 centre, int axis, const std::vector<Vec2>& profile, int sides, uint32_t color, float turn) {
  Vec3 w(0), u(0), v(0);
  w[axis] = 1;
  u[(axis + 1) % 3] = 1;
  v[(axis + 2) % 3] = 1;
  auto at = [&](const Vec2& pr, int k) {
    // `turn` counts in sides: 0.5 with 8 sides is 22.5 degrees.
    const float a = 2 * kPi * (float(k) + turn) / float(sides);
    return centre + w * pr.x + (u * std::cos(a) + v * std::sin(a)) * pr.y;
  };
  float mid = 0;
  for (const Vec2& p : profile) mid += p.x;
  // A point on the axis at the mean profile position, used to tell outside from inside. The
  // profile must not be empty.
  const Vec3 inside = centre + w * (mid / float(profile.size()));
  for (size_t i = 0; i + 1 < profile.size(); ++i)
    for (int k = 0; k < sides; ++k) {
      std::vector<Vec3> pts{at(profile[i], k), at(profile[i], k + 1), at(profile[i + 1], k + 1), at(profile[i + 1], k)};
      // At a tip both ring points coincide, so one is dropped.
      if (profile[i].y < 1e-5f)
        pts.erase(pts.begin());  // a tip: a triangle
      else if (profile[i + 1].y < 1e-5f)
        pts.pop_back();
      Vec3 c(0);
      for (const Vec3& p : pts) c += p;
      c /= float(pts.size());
      const float da = profile[i + 1].x - profile[i].x, dr = profile[i + 1].y - profile[i].y;
      const Vec3 radial = glm::normalize(c - (centre + w * glm::dot(c - centre, w)));
      // The side's outward normal: across the profile segment, pointing away from the axis side.
      Vec3 n = radial * da - w * dr;
      // A profile listed backwards along the axis makes da negative and the normal point inward.
      if (glm::dot(n, c - inside) < 0) n = -n;
      Polygon(pts, n, color);
    }
  for (const Vec2* end : {&profile.front(), &profile.back()}) {
    if (end->y < 1e-5f) continue;
    std::vector<Vec3> cap;
    for (int k = 0; k < sides; ++k) cap.push_back(at(*end, k));
    // The first cap faces back along the axis when the profile runs forward, and the last cap
    // faces forward; a backward profile swaps them.
    Polygon(cap, w * (end == &profile.front() ? -1.0f : 1.0f) * (profile.back().x >= profile.front().x ? 1.0f : -1.0f),
            color);
  }
}

void MeshKit::Cylinder(Vec3 centre, int axis, float radius, float length, int sides, uint32_t color, float bevel) {
  // Staying under 90% of the half-length and radius leaves both the end caps and the straight
  // middle some size.
  const float h = length * 0.5f, b = std::min(bevel, std::min(h, radius) * 0.9f);
  if (b <= 0)
    Lathe(centre, axis, {{-h, radius}, {h, radius}}, sides, color);
  else
    Lathe(centre, axis, {{-h, radius - b}, {-h + b, radius}, {h - b, radius}, {h, radius - b}}, sides, color);
}

void MeshKit::Cone(Vec3 base, float radius, float height, int sides, uint32_t color) {
  Lathe(base, 1, {{0, radius}, {height, 0}}, sides, color);
}

void MeshKit::Ball(Vec3 centre, Vec3 radii, int sides, int rings, uint32_t color) {
  std::vector<Vec2> profile;
  for (int r = 0; r <= rings; ++r) {
    const float a = kPi * float(r) / float(rings);
    profile.push_back({-std::cos(a), std::sin(a)});
  }
  // The profile is a unit half circle; the frame stretches it to the radii, and Turn corrects the
  // normals. The half-side turn in Lathe centres a facet on +z.
  Push(centre, Vec3(0), radii);
  Lathe(Vec3(0), 1, profile, sides, color, 0.5f);
  Pop();
}

void MeshKit::Append(const eng::MeshData& other) {
  // Taken before any vertex is added, so the other mesh's indices land on its own copies.
  const uint32_t base = static_cast<uint32_t>(mesh.vertices.size());
  for (eng::MeshVertex v : other.vertices) {
    v.position = Place(v.position);
    v.normal = Turn(v.normal);
    mesh.vertices.push_back(v);
  }
  for (uint32_t i : other.indices) mesh.indices.push_back(base + i);
}

void MeshKit::Shift(Vec3 by) {
  // Ignores the placement stack and moves only what has been added so far; normals don't change
  // under a move.
  for (eng::MeshVertex& v : mesh.vertices) v.position += by;
}

}  // namespace modelgen
