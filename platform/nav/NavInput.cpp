#include "platform/nav/NavInput.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/physics/Collider.h"

namespace eng {

namespace {

// The box of a collider's shape in its object's local space (meshes: around their vertices).
void LocalBox(const ColliderShape& s, Vec3& lo, Vec3& hi) {
  Vec3 half(0.5f);
  switch (s.kind) {
    case ColliderShape::kBox: half = glm::abs(s.size) * 0.5f; break;
    case ColliderShape::kSphere: half = Vec3(s.radius); break;
    case ColliderShape::kCapsule:
      half = Vec3(s.radius);
      half[std::clamp(s.direction, 0, 2)] = std::max(s.height * 0.5f, s.radius);
      break;
    case ColliderShape::kMesh:
      lo = hi = s.center;
      if (s.vertices && !s.vertices->empty()) {
        lo = hi = (*s.vertices)[0];
        for (const Vec3& v : *s.vertices) {
          lo = glm::min(lo, v);
          hi = glm::max(hi, v);
        }
      }
      return;
  }
  lo = s.center - half;
  hi = s.center + half;
}

// The solid colliders of an object; triggers are volumes, not ground or walls.
void SolidColliders(const GameObject& g, std::vector<Collider*>& out) {
  out.clear();
  g.GetComponents(out);
  out.erase(std::remove_if(out.begin(), out.end(), [](Collider* c) { return c->isTrigger() || !c->enabled(); }),
            out.end());
}

Vec3 Corner(const Vec3& lo, const Vec3& hi, int bits) {
  return {bits & 1 ? hi.x : lo.x, bits & 2 ? hi.y : lo.y, bits & 4 ? hi.z : lo.z};
}

float Cross(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Convex hull of up to eight points (monotone chain); returns the number of hull points.
int ConvexHull(Vec2* pts, int n, Vec2* hull) {
  std::sort(pts, pts + n, [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  Vec2 tmp[2 * NavFootprint::kMaxPoints];
  int k = 0;
  for (int i = 0; i < n; ++i) {
    while (k >= 2 && Cross(tmp[k - 2], tmp[k - 1], pts[i]) <= 1e-6f) --k;
    tmp[k++] = pts[i];
  }
  for (int i = n - 2, lower = k + 1; i >= 0; --i) {
    while (k >= lower && Cross(tmp[k - 2], tmp[k - 1], pts[i]) <= 1e-6f) --k;
    tmp[k++] = pts[i];
  }
  const int count = std::min(std::max(k - 1, 0), NavFootprint::kMaxPoints);
  std::copy(tmp, tmp + count, hull);
  return count;
}

}  // namespace

void NavInput::Clear() {
  verts.clear();
  tris.clear();
  areas.clear();
  footprints.clear();
}

int NavInput::AddVertex(const Vec3& v) {
  verts.insert(verts.end(), {v.x, v.y, v.z});
  return static_cast<int>(verts.size() / 3) - 1;
}

void NavInput::AddBox(const Mat4& toWorld, const Vec3& lo, const Vec3& hi, uint8_t area) {
  // Faces as corner quads; each triangle is turned to face away from the box's centre, so
  // mirrored scales still give an upward top face. Faces looking down are left out: they are
  // never ground, the sides already make the box solid, and under a wide floor they would double
  // the heightfield.
  static constexpr int kFaces[6][4] = {{2, 3, 7, 6}, {0, 4, 5, 1}, {0, 2, 6, 4},
                                       {1, 5, 7, 3}, {0, 1, 3, 2}, {4, 6, 7, 5}};
  Vec3 w[8];
  for (int i = 0; i < 8; ++i) w[i] = Vec3(toWorld * Vec4(Corner(lo, hi, i), 1));
  const Vec3 centre = Vec3(toWorld * Vec4((lo + hi) * 0.5f, 1));
  const int base = static_cast<int>(verts.size() / 3);
  for (const Vec3& v : w) AddVertex(v);
  for (const auto& f : kFaces) {
    for (int t = 0; t < 2; ++t) {
      int a = f[0], b = f[1 + t], c = f[2 + t];
      const Vec3 n = glm::cross(w[b] - w[a], w[c] - w[a]);
      Vec3 out = n;
      if (glm::dot(n, (w[a] + w[b] + w[c]) / 3.0f - centre) < 0) {
        std::swap(b, c);
        out = -n;
      }
      if (out.y < -0.5f * glm::length(out)) continue;
      tris.insert(tris.end(), {base + a, base + b, base + c});
      areas.push_back(area);
    }
  }
}

void NavInput::AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                            uint8_t area) {
  // Mesh triangles wind clockwise seen from outside, which is the winding the builder reads as
  // facing up for a floor.
  const int base = static_cast<int>(verts.size() / 3);
  for (const Vec3& v : vertices) AddVertex(Vec3(toWorld * Vec4(v, 1)));
  const int n = static_cast<int>(vertices.size());
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    if (indices[i] >= n || indices[i + 1] >= n || indices[i + 2] >= n) continue;
    tris.insert(tris.end(), {base + indices[i], base + indices[i + 1], base + indices[i + 2]});
    areas.push_back(area);
  }
}

void NavInput::AddFootprint(const Mat4& toWorld, const Vec3& lo, const Vec3& hi, int area) {
  NavFootprint f;
  Vec2 pts[8];
  f.ymin = 1e30f;
  f.ymax = -1e30f;
  for (int i = 0; i < 8; ++i) {
    const Vec3 w = Vec3(toWorld * Vec4(Corner(lo, hi, i), 1));
    pts[i] = Vec2(w.x, w.z);
    f.ymin = std::min(f.ymin, w.y);
    f.ymax = std::max(f.ymax, w.y);
  }
  f.count = ConvexHull(pts, 8, f.points);
  f.area = area;
  if (f.count >= 3) footprints.push_back(f);
}

void NavInput::AddSurface(const NavSurface& surface) {
  const Mat4 toWorld = surface.transform()->localToWorldMatrix();
  const uint8_t area = static_cast<uint8_t>(std::clamp(surface.area(), 0, 15));
  std::vector<Collider*> colliders;
  SolidColliders(*surface.gameObject(), colliders);
  if (colliders.empty())
    AddBox(toWorld, surface.center() - glm::abs(surface.size()) * 0.5f,
           surface.center() + glm::abs(surface.size()) * 0.5f, area);
  for (Collider* c : colliders) {
    const ColliderShape s = c->shape();
    if (s.kind == ColliderShape::kMesh && s.vertices && s.indices) {
      AddTriangles(toWorld, *s.vertices, *s.indices, area);
      continue;
    }
    Vec3 lo, hi;
    LocalBox(s, lo, hi);
    AddBox(toWorld, lo, hi, area);
  }
}

void NavInput::AddObstacle(const NavObstacle& obstacle) {
  const Mat4 toWorld = obstacle.transform()->localToWorldMatrix();
  const int area = obstacle.carve() ? -1 : std::clamp(obstacle.area(), 0, 15);
  std::vector<Collider*> colliders;
  SolidColliders(*obstacle.gameObject(), colliders);
  if (colliders.empty())
    AddFootprint(toWorld, obstacle.center() - glm::abs(obstacle.size()) * 0.5f,
                 obstacle.center() + glm::abs(obstacle.size()) * 0.5f, area);
  for (Collider* c : colliders) {
    Vec3 lo, hi;
    LocalBox(c->shape(), lo, hi);
    AddFootprint(toWorld, lo, hi, area);
  }
}

}  // namespace eng
