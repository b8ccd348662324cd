#pragma once
// Engine-internal: what a build reads from the scene. Walkable markers give triangles (each with
// the area it becomes when flat enough); obstacles give convex footprints on the ground plane with
// the height range they cut. World space throughout.
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class NavSurface;
class NavObstacle;

struct NavFootprint {
  static constexpr int kMaxPoints = 8;
  Vec2 points[kMaxPoints];  // (x, z), convex
  int count = 0;
  float ymin = 0, ymax = 0;
  int area = -1;  // -1: cut out; 0 … 15: becomes that area
};

struct NavInput {
  std::vector<float> verts;    // x, y, z per vertex
  std::vector<int> tris;       // three vertex indices per triangle
  std::vector<uint8_t> areas;  // per triangle: the area it is when walkable
  std::vector<NavFootprint> footprints;

  void Clear();
  void AddSurface(const NavSurface& surface);
  void AddObstacle(const NavObstacle& obstacle);
  int triangleCount() const { return static_cast<int>(areas.size()); }

 private:
  void AddBox(const Mat4& toWorld, const Vec3& lo, const Vec3& hi, uint8_t area);
  void AddTriangles(const Mat4& toWorld, const std::vector<Vec3>& vertices, const std::vector<int>& indices,
                    uint8_t area);
  int AddVertex(const Vec3& v);
  void AddFootprint(const Mat4& toWorld, const Vec3& lo, const Vec3& hi, int area);
};

}  // namespace eng
