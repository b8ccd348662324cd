/*
 * Generates the primitives from surface functions and keeps them in one id space with the meshes
 * added at run time. Each Make function fills a Builder, whose Finish drops empty triangles and
 * settles the winding. Ids 0 to 6 are the primitives, 7 to 11 their far meshes and 12 upwards the
 * meshes from Add, which sit in AddedMeshes at id - 7. Slots are never removed, so an id stays
 * good as an index even after Release has emptied its mesh.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265358979f;
// Segments around round shapes: smooth enough at phone sizes, and light on a software renderer.
constexpr int kRound = 16;

struct Builder {
  MeshData m;
  uint32_t Add(Vec3 p, Vec3 n, Vec2 uv) {
    m.vertices.push_back({p, glm::normalize(n), uv, 0xffffffffu});
    return static_cast<uint32_t>(m.vertices.size() - 1);
  }
  void Tri(uint32_t a, uint32_t b, uint32_t c) { m.indices.insert(m.indices.end(), {a, b, c}); }
  void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
    Tri(a, b, c);
    Tri(a, c, d);
  }
  // A grid of (cols + 1) × (rows + 1) vertices from a surface function.
  template <class F>
  void Grid(int cols, int rows, F&& at) {
    // Taken before any vertex goes in, so a grid can follow other shapes in the same mesh.
    const uint32_t base = static_cast<uint32_t>(m.vertices.size());
    for (int r = 0; r <= rows; ++r)
      for (int c = 0; c <= cols; ++c) {
        Vec3 p, n;
        // The last column lies on the first one on a round shape but has u = 1 instead of 0, so a
        // texture does not run backwards across the seam.
        const Vec2 uv{float(c) / float(cols), float(r) / float(rows)};
        at(uv.x, uv.y, p, n);
        Add(p, n, uv);
      }
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) {
        // Rows are cols + 1 vertices long. With cols = 12 and base 0, the face at row 1, column 2
        // starts at 15 and has the corners 15, 16, 29 and 28.
        const uint32_t i = base + uint32_t(r * (cols + 1) + c);
        Quad(i, i + 1, i + uint32_t(cols) + 2, i + uint32_t(cols) + 1);
      }
  }
  // A fan round a centre vertex. It has its own rim vertices, even where a side wall ends at the
  // same place, because the cap's normal differs from the wall's and the edge must stay sharp.
  void Disc(float y, float radius, bool up, int segments) {
    const Vec3 n{0, up ? 1.0f : -1.0f, 0};
    const uint32_t centre = Add({0, y, 0}, n, {0.5f, 0.5f});
    const uint32_t first = static_cast<uint32_t>(m.vertices.size());
    for (int s = 0; s <= segments; ++s) {
      const float a = 2 * kPi * float(s) / float(segments);
      Add({radius * std::cos(a), y, radius * std::sin(a)}, n, {0.5f + 0.5f * std::cos(a), 0.5f + 0.5f * std::sin(a)});
    }
    for (int s = 0; s < segments; ++s) Tri(centre, first + uint32_t(s), first + uint32_t(s) + 1);
  }
  // Every triangle faces the way its vertex normals point, so one winding rule holds for all.
  // The grids' rows at a pole fold into slivers of no area: a software renderer would shade and
  // set them up for nothing, so they go.
  MeshData Finish() {
    // Compacts the indices in place: kept never passes t, and a triangle is read into i before
    // anything is written. Vertices are left alone, so indices stay right.
    size_t kept = 0;
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      uint32_t i[3] = {m.indices[t], m.indices[t + 1], m.indices[t + 2]};
      const auto& a = m.vertices[i[0]];
      const auto& b = m.vertices[i[1]];
      const auto& c = m.vertices[i[2]];
      const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
      // The squared length of the cross product, so no root is needed. The 12 by 8 sphere makes
      // 192 triangles and loses 12 at each pole, which leaves 168.
      if (glm::dot(face, face) < 1e-12f) continue;
      if (glm::dot(face, a.normal + b.normal + c.normal) < 0) std::swap(i[1], i[2]);
      for (uint32_t k : i) m.indices[kept++] = k;
    }
    m.indices.resize(kept);
    // Moves the mesh out, so a Builder is spent after this call.
    return std::move(m);
  }
};

// Each face has four vertices of its own for a flat normal, 24 in all. The corners run so that u ×
// v points along the positive axis, so on the three negative faces Finish swaps the winding.
MeshData MakeBox() {
  Builder b;
  for (int axis = 0; axis < 3; ++axis)
    for (float sign : {-1.0f, 1.0f}) {
      Vec3 n{0}, u{0}, v{0};
      n[axis] = sign;
      u[(axis + 1) % 3] = 1;
      v[(axis + 2) % 3] = 1;
      const Vec3 c = 0.5f * n;
      const uint32_t i0 = b.Add(c - 0.5f * u - 0.5f * v, n, {0, 0});
      const uint32_t i1 = b.Add(c + 0.5f * u - 0.5f * v, n, {1, 0});
      const uint32_t i2 = b.Add(c + 0.5f * u + 0.5f * v, n, {1, 1});
      const uint32_t i3 = b.Add(c - 0.5f * u + 0.5f * v, n, {0, 1});
      b.Quad(i0, i1, i2, i3);
    }
  return b.Finish();
}

// A point on the unit sphere: u goes once round the y axis, v climbs from the bottom pole at 0
// over the equator at 0.5 to the top pole at 1. Being of length 1, it serves as the normal too.
Vec3 OnSphere(float u, float v) {
  const float lon = 2 * kPi * u, lat = kPi * (v - 0.5f);
  return {std::cos(lat) * std::cos(lon), std::sin(lat), std::cos(lat) * std::sin(lon)};
}

// Spheres are small on screen (crowns of trees, bubbles, heads): 12 by 8 faces read as round.
MeshData MakeSphere(int cols = 12, int rows = 8) {
  Builder b;
  b.Grid(cols, rows, [](float u, float v, Vec3& p, Vec3& n) {
    n = OnSphere(u, v);
    if (glm::length(n) < 1e-4f) n = {0, v < 0.5f ? -1.0f : 1.0f, 0};
    p = 0.5f * OnSphere(u, v);
  });
  return b.Finish();
}

// `half` rows of faces round each end; the row between them is the straight part.
MeshData MakeCapsule(int sides = kRound, int half = 5) {
  Builder b;
  // Rows 0..half the lower half sphere, half + 1..2 half + 1 the upper one, lifted.
  const int rows = 2 * half + 1;
  b.Grid(sides, rows, [half, rows](float u, float v, Vec3& p, Vec3& n) {
    // Gets the whole row back from v; rounding matters because r / rows * rows may land just below
    // r, and a plain cast would then give the row before.
    const int row = static_cast<int>(std::lround(v * float(rows)));
    const bool upper = row > half;
    // With half = 5, rows 0 to 5 give 0 to 0.5 and rows 6 to 11 give 0.5 to 1. Rows 5 and 6 are
    // both the equator, one at y = -0.5 and one at 0.5, and the faces between them form the
    // straight wall.
    const float sv = upper ? 0.5f + float(row - half - 1) / float(2 * half) : float(row) / float(2 * half);
    n = OnSphere(u, sv);
    p = 0.5f * n + Vec3(0, upper ? 0.5f : -0.5f, 0);
    if (glm::length(n) < 1e-4f) n = {0, upper ? 1.0f : -1.0f, 0};
  });
  return b.Finish();
}

MeshData MakeCylinder(int sides = kRound) {
  Builder b;
  b.Grid(sides, 1, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2 * kPi * u;
    n = {std::cos(a), 0, std::sin(a)};
    p = {0.5f * n.x, -1 + 2 * v, 0.5f * n.z};
  });
  b.Disc(1, 0.5f, true, sides);
  b.Disc(-1, 0.5f, false, sides);
  return b.Finish();
}

MeshData MakeCone(int sides = kRound) {
  Builder b;
  // The side runs from radius 0.5 at the base to 0 one unit higher, along (-0.5, 1), and (1, 0.5)
  // is at right angles to that.
  const float slope = 0.5f;  // radius over height: the side normal leans up by this much
  b.Grid(sides, 1, [slope](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2 * kPi * u;
    n = glm::normalize(Vec3(std::cos(a), slope, std::sin(a)));
    // The top row shrinks to one point, but each of its vertices keeps the normal of its own side.
    const float r = 0.5f * (1 - v);
    p = {r * std::cos(a), -0.5f + v, r * std::sin(a)};
  });
  b.Disc(-0.5f, 0.5f, false, sides);
  return b.Finish();
}

MeshData MakePlane() {
  Builder b;
  b.Grid(10, 10, [](float u, float v, Vec3& p, Vec3& n) {
    n = {0, 1, 0};
    p = {-5 + 10 * u, 0, -5 + 10 * v};
  });
  return b.Finish();
}

MeshData MakeTorus(int around = 24, int tube = 8) {
  Builder b;
  b.Grid(around, tube, [](float u, float v, Vec3& p, Vec3& n) {
    const float a = 2 * kPi * u, t = 2 * kPi * v;
    const Vec3 ring{std::cos(a), 0, std::sin(a)};
    n = std::cos(t) * ring + Vec3(0, std::sin(t), 0);
    p = 0.5f * ring + 0.15f * n;
  });
  return b.Finish();
}

// In the order of PrimitiveType, since Name and Parse convert by position. A primitive without a
// name here would leave a null pointer for Parse to compare with.
constexpr std::array<const char*, size_t(PrimitiveType::Count)> kNames = {"box",     "cylinder", "cone", "sphere",
                                                                          "capsule", "plane",    "torus"};

}  // namespace

namespace Mesh {

const MeshData& Primitive(PrimitiveType type) {
  // Built on the first call, in the order of PrimitiveType, which is the index. A type out of
  // range gets the last mesh, the torus.
  static const std::array<MeshData, size_t(PrimitiveType::Count)> meshes = {
      MakeBox(), MakeCylinder(), MakeCone(), MakeSphere(), MakeCapsule(), MakePlane(), MakeTorus()};
  return meshes[std::min(size_t(type), meshes.size() - 1)];
}

float BoundingRadius(PrimitiveType type) {
  // Measured from the vertices on the first call, which also builds the primitives. The cylinder's
  // rim, 0.5 out and 1 up, gives about 1.118.
  static const std::array<float, size_t(PrimitiveType::Count)> radii = [] {
    std::array<float, size_t(PrimitiveType::Count)> r{};
    for (size_t i = 0; i < r.size(); ++i)
      for (const MeshVertex& v : Primitive(static_cast<PrimitiveType>(i)).vertices)
        r[i] = std::max(r[i], glm::length(v.position));
    return r;
  }();
  return radii[std::min(size_t(type), radii.size() - 1)];
}

const char* Name(PrimitiveType type) { return kNames[std::min(size_t(type), kNames.size() - 1)]; }

// Leaves out untouched when the name is unknown.
bool Parse(const std::string& name, PrimitiveType& out) {
  std::string lower(name);
  // Taken as unsigned char because tolower is undefined for negative values, which a plain char
  // may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  if (lower == "cube") lower = "box";
  for (size_t i = 0; i < kNames.size(); ++i)
    if (lower == kNames[i]) {
      out = static_cast<PrimitiveType>(i);
      return true;
    }
  return false;
}

namespace {
struct Added {
  MeshData data;
  MeshBounds bounds;
  MeshLod lod;
  bool released = false;
};

// Needs two passes, as the radius is measured from the middle of the finished box. Points from x =
// 10 to 12 on a line give centre 11 and radius 1. An empty mesh gets a zero sphere.
MeshBounds BoundsOf(const MeshData& data) {
  if (data.vertices.empty()) return {};
  Vec3 lo(data.vertices[0].position), hi(lo);
  for (const MeshVertex& v : data.vertices) {
    lo = glm::min(lo, v.position);
    hi = glm::max(hi, v.position);
  }
  MeshBounds b{0.5f * (lo + hi), 0};
  for (const MeshVertex& v : data.vertices) b.radius = std::max(b.radius, glm::length(v.position - b.centre));
  return b;
}
constexpr MeshId kPrimitives = static_cast<MeshId>(PrimitiveType::Count);

// The round primitives with about half their segments each way, where a few pixels show no
// difference: a light bulb 5 px across costs 36 triangles instead of 168.
std::vector<Added> FarPrimitives() {
  std::vector<Added> far;
  // This order fixes the far meshes' slots, 0 to 4, and kFarPrimitive has to agree with it.
  for (MeshData m : {MakeSphere(6, 4), MakeCylinder(8), MakeCone(8), MakeCapsule(8, 2), MakeTorus(12, 5)})
    far.push_back({std::move(m), {}, {}});
  for (Added& a : far) a.bounds = BoundsOf(a.data);
  return far;
}
// Their place among the added meshes, by primitive; none for the box and the plane.
constexpr std::array<int, size_t(PrimitiveType::Count)> kFarPrimitive = {-1, 1, 2, 0, 3, -1, 4};
// Must match the number of meshes FarPrimitives makes: Release refuses the slots below it.
constexpr size_t kFarPrimitiveMeshes = 5;

std::vector<Added>& AddedMeshes() {
  // Seeded with the far meshes, so they hold the first slots before any Add.
  static std::vector<Added> meshes = FarPrimitives();
  return meshes;
}

std::vector<MeshId>& ReleasedMeshes() {
  static std::vector<MeshId> released;
  return released;
}
}  // namespace

MeshId Add(MeshData data) {
  // Kept for the run or the level: no room left over from growing it.
  data.vertices.shrink_to_fit();
  data.indices.shrink_to_fit();
  // Measured before data is moved away in the next line.
  const MeshBounds bounds = BoundsOf(data);
  // Growing the vector may move its elements, so a reference got from Data for an added mesh holds
  // only until the next Add.
  AddedMeshes().push_back({std::move(data), bounds});
  return kPrimitives + static_cast<MeshId>(AddedMeshes().size() - 1);
}

const MeshData& Data(MeshId id) {
  if (id < kPrimitives) return Primitive(static_cast<PrimitiveType>(id));
  const size_t i = id - kPrimitives;
  return i < AddedMeshes().size() ? AddedMeshes()[i].data : Primitive(PrimitiveType::Box);
}

MeshBounds Bounds(MeshId id) {
  // Wraps round to a huge number for a primitive's id, so i counts only once id has been compared
  // with kPrimitives.
  const size_t i = id - kPrimitives;
  if (id >= kPrimitives && i < AddedMeshes().size()) return AddedMeshes()[i].bounds;
  const PrimitiveType type = id < kPrimitives ? static_cast<PrimitiveType>(id) : PrimitiveType::Box;
  return {Vec3(0), BoundingRadius(type)};  // every primitive is centred on its origin
}

size_t Count() { return kPrimitives + AddedMeshes().size(); }

void Release(MeshId id) {
  const size_t i = id - kPrimitives;
  if (id < kPrimitives || i < kFarPrimitiveMeshes || i >= AddedMeshes().size() || AddedMeshes()[i].released) return;
  Added& a = AddedMeshes()[i];
  // Assigning an empty entry gives the vertex and index memory back and resets bounds and far
  // mesh. The flag is set afterwards because this clears it.
  a = Added{};
  a.released = true;
  ReleasedMeshes().push_back(id);
}

const std::vector<MeshId>& Released() { return ReleasedMeshes(); }

// Exact because the released flag lets an id into the list only once.
size_t LiveCount() { return Count() - ReleasedMeshes().size(); }

MeshLod Far(MeshId id) {
  if (id < kPrimitives) {
    const int far = kFarPrimitive[id];
    if (far < 0) return {};
    // The sphere is type 3 with slot 0, so its far mesh has id 7.
    return {kPrimitives + static_cast<MeshId>(far), kFarPrimitiveScreenHeight};
  }
  const size_t i = id - kPrimitives;
  return i < AddedMeshes().size() ? AddedMeshes()[i].lod : MeshLod{};
}

void SetFar(MeshId id, MeshId far, float screenHeight) {
  const size_t i = id - kPrimitives;
  // Ignores primitives, unknown ids and a mesh named as its own far mesh. The far id itself is
  // stored unchecked, and kNoMesh takes the far mesh away.
  if (id < kPrimitives || i >= AddedMeshes().size() || far == id) return;
  AddedMeshes()[i].lod = {far, screenHeight};
}

}  // namespace Mesh
}  // namespace eng
