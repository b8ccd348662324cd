#pragma once
// Flat-shaded low-poly shapes with vertex colours, added into one mesh: every face has its own
// vertices and normal, so the sun picks out each facet. Boxes are chamfered at their edges, so
// they catch a highlight along every outline. Shapes go through the current placement (Push/Pop).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace modelgen {

using eng::Mat4;
using eng::Quat;
using eng::Vec2;
using eng::Vec3;

// "#rrggbb" as the renderer's RGBA8.
uint32_t Hex(const char* hex);
uint32_t Shade(uint32_t color, float factor);  // darker (< 1) or lighter (> 1)

class MeshKit {
 public:
  eng::MeshData mesh;

  // Placement for what follows: moved, turned (Euler degrees) and scaled inside the current one.
  void Push(Vec3 at, Vec3 euler = Vec3(0), Vec3 scale = Vec3(1));
  void Pop();

  // A box `size` centred on `centre`, its edges chamfered by `bevel` (a share of the smallest side).
  void Box(Vec3 centre, Vec3 size, uint32_t color, float bevel = 0.07f);
  // A solid of revolution about the axis through `centre` along `axis` (0 x, 1 y, 2 z): the profile
  // lists (position along the axis, radius); ends with a radius are closed.
  void Lathe(Vec3 centre, int axis, const std::vector<Vec2>& profile, int sides, uint32_t color, float turn = 0);
  void Cylinder(Vec3 centre, int axis, float radius, float length, int sides, uint32_t color, float bevel = 0);
  void Cone(Vec3 base, float radius, float height, int sides, uint32_t color);
  // A faceted ball (radii per axis).
  void Ball(Vec3 centre, Vec3 radii, int sides, int rings, uint32_t color);
  // A flat convex polygon facing `outward`.
  void Polygon(std::vector<Vec3> points, Vec3 outward, uint32_t color);

  void Append(const eng::MeshData& other);
  // Moves every vertex (a node's mesh is kept in the node's own frame).
  void Shift(Vec3 by);

 private:
  Vec3 Place(Vec3 p) const;
  Vec3 Turn(Vec3 n) const;
  std::vector<Mat4> _frames{Mat4(1)};
};

}  // namespace modelgen
