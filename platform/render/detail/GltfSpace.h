#pragma once
// glTF's right-handed space and this engine's left-handed one differ by a mirrored X axis (both
// have +Y up and the model's front at +Z). The mirror is its own inverse: reading and writing use
// the same functions.
#include <glm/gtx/matrix_decompose.hpp>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace eng::GltfSpace {

inline Vec3 Point(Vec3 p) { return {-p.x, p.y, p.z}; }
inline Quat Rotation(Quat q) { return {q.w, q.x, -q.y, -q.z}; }

inline void Decompose(const Mat4& gltf, Vec3& position, Quat& rotation, Vec3& scale) {
  Mat4 s(1);
  s[0][0] = -1;
  const Mat4 m = s * gltf * s;
  Vec3 skew;
  Vec4 perspective;
  glm::decompose(m, scale, rotation, position, skew, perspective);
}

// A triangle (a, b, c) faces where (b - a) x (c - a) points, in either space; mirroring an axis
// turns that round, so every triangle's winding is reversed on the way in and out.
inline void ReverseWinding(std::vector<uint32_t>& indices, size_t first) {
  for (size_t t = first; t + 2 < indices.size(); t += 3) std::swap(indices[t + 1], indices[t + 2]);
}

// Normals from the triangles, for meshes that come without (from vertex `first` on).
inline void FlatNormals(MeshData& mesh, uint32_t first) {
  for (size_t v = first; v < mesh.vertices.size(); ++v) mesh.vertices[v].normal = Vec3(0);
  for (size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    if (mesh.indices[t] < first) continue;
    MeshVertex& a = mesh.vertices[mesh.indices[t]];
    MeshVertex& b = mesh.vertices[mesh.indices[t + 1]];
    MeshVertex& c = mesh.vertices[mesh.indices[t + 2]];
    const Vec3 n = glm::cross(b.position - a.position, c.position - a.position);
    a.normal += n;
    b.normal += n;
    c.normal += n;
  }
  for (size_t v = first; v < mesh.vertices.size(); ++v) {
    Vec3& n = mesh.vertices[v].normal;
    n = glm::length(n) > 1e-12f ? glm::normalize(n) : Vec3(0, 1, 0);
  }
}

}  // namespace eng::GltfSpace
