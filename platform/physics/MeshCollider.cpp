/*
 * Gives a mesh collider its triangles, from a shared built-in primitive if its name is known, else
 * from its own vectors. The name is looked up on each call, and shape() passes on pointers to the
 * chosen vectors rather than copies, so a shape must not outlive the collider or a change to its
 * triangles.
 */
#include "platform/physics/MeshCollider.h"

#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace eng {

namespace {

struct Triangles {
  std::vector<Vec3> vertices;
  std::vector<int> indices;
};

const Triangles& Plane() {
  static const Triangles t{{{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}}, {0, 2, 1, 0, 3, 2}};
  return t;
}

const Triangles& Cube() {
  static const Triangles t = [] {
    Triangles c;
    // Bits 0, 1 and 2 of i choose the sign of x, y and z: corner 3 is (0.5, 0.5, -0.5). The index
    // list below depends on this numbering.
    for (int i = 0; i < 8; ++i)
      c.vertices.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
    c.indices = {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5, 0, 4, 5, 0, 5, 1,
                 2, 3, 7, 2, 7, 6, 0, 2, 6, 0, 6, 4, 1, 5, 7, 1, 7, 3};
    return c;
  }();
  return t;
}

const Triangles* Primitive(std::string_view name) {
  if (name == "plane") return &Plane();
  if (name == "box" || name == "cube") return &Cube();
  return nullptr;
}

}  // namespace

void MeshCollider::SetPrimitive(const std::string& name) {
  _primitive = name;
  // An unknown name is kept, but the collider then uses its own vectors, which may hold triangles
  // from an earlier SetTriangles().
  if (!name.empty() && !Primitive(name)) Log::Warning("MeshCollider: unknown primitive '{}'", name);
  ShapeChanged();
}

void MeshCollider::SetTriangles(std::vector<Vec3> vertices, std::vector<int> indices) {
  // A known primitive name would win over the new triangles, so it has to go.
  _primitive.clear();
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  ShapeChanged();
}

const std::vector<Vec3>& MeshCollider::vertices() const {
  const Triangles* p = Primitive(_primitive);
  return p ? p->vertices : _vertices;
}

const std::vector<int>& MeshCollider::indices() const {
  const Triangles* p = Primitive(_primitive);
  return p ? p->indices : _indices;
}

ColliderShape MeshCollider::shape() const {
  ColliderShape s;
  s.kind = ColliderShape::kMesh;
  s.vertices = &vertices();
  s.indices = &indices();
  return s;
}

ENG_REGISTER_COMPONENT(MeshCollider);

}  // namespace eng
