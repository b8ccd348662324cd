#pragma once
// Primitive meshes. Sizes follow the usual unit primitives: box 1 × 1 × 1, sphere 1 across,
// cylinder and capsule 1 across and 2 tall, cone 1 across and 1 tall (base at y = -0.5), plane
// 10 × 10 facing up, torus of ring radius 0.5 and tube radius 0.15 lying flat. All centred on
// the origin.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Reflect.h"

namespace eng {

enum class PrimitiveType : uint8_t { Box, Cylinder, Cone, Sphere, Capsule, Plane, Torus, Count };

struct MeshVertex {
  Vec3 position;
  Vec3 normal;
  Vec2 uv;
  uint32_t color = 0xffffffffu;  // RGBA8, multiplied with the renderer's colour
  // 0 keeps the colour; 1 to 3 take the renderer's tint of that slot instead, when it has one
  // (clothes and hair that differ from one person to the next).
  uint8_t tint = 0;
};
constexpr int kTintSlots = 3;

// A mesh the renderer knows: the primitives first (their PrimitiveType), then the primitives' far
// meshes, then meshes added at run time (loaded models). An added mesh lives until it is released;
// its id is never given to another mesh.
using MeshId = uint32_t;
constexpr MeshId kNoMesh = ~MeshId(0);

struct MeshData {
  std::vector<MeshVertex> vertices;
  std::vector<uint32_t> indices;  // triangles, clockwise seen from outside (left-handed)
};

// A sphere that holds the whole mesh, in the mesh's own space: around the middle of its box, so a
// piece of road placed away from its node's origin still gets bounds of its own size.
struct MeshBounds {
  Vec3 centre{0};
  float radius = 0;
};

// A simpler mesh the renderer draws in a mesh's place while that mesh is small on screen: while
// its bounding sphere spans less than `screenHeight` of the screen's height.
struct MeshLod {
  MeshId far = kNoMesh;
  float screenHeight = 0;
};

namespace Mesh {
// Far meshes of models stand in below 4 % of the screen's height (a person 20 px tall shows only
// far meshes); the round primitives' own far meshes, below 2.5 %.
constexpr float kFarScreenHeight = 0.04f;
constexpr float kFarPrimitiveScreenHeight = 0.025f;

// Built once and kept.
const MeshData& Primitive(PrimitiveType type);
const char* Name(PrimitiveType type);
// Radius of the sphere around the origin that holds the whole mesh.
float BoundingRadius(PrimitiveType type);
// "box", "Cube", "sphere", ... (case does not matter); false when unknown.
bool Parse(const std::string& name, PrimitiveType& out);

// Adds a mesh and returns its id.
MeshId Add(MeshData data);
// Any mesh by id: a primitive's, or one added (an unknown id gives the box).
const MeshData& Data(MeshId id);
MeshBounds Bounds(MeshId id);
// The round primitives come with far meshes of fewer segments; added meshes may be given one.
MeshLod Far(MeshId id);
void SetFar(MeshId id, MeshId far, float screenHeight = kFarScreenHeight);
// How many meshes there are, primitives included: ids run from 0 to Count() - 1.
size_t Count();
// Frees an added mesh's data: from then on it is empty (nothing is drawn for it) and its far mesh
// is forgotten. Primitives and their far meshes are kept; releasing twice does nothing.
void Release(MeshId id);
// The meshes released so far, in the order they were: a renderer frees their buffers.
const std::vector<MeshId>& Released();
// Meshes that hold data, primitives included.
size_t LiveCount();
}  // namespace Mesh

// Content files name a primitive by text: "_mesh": "cylinder".
template <>
struct FieldTraits<PrimitiveType> : PlainCopy<PrimitiveType> {
  static void Load(PrimitiveType& v, const Json& j, LoadContext& c) {
    if (!j.is_string() || !Mesh::Parse(j.get<std::string>(), v))
      c.Fail("expected a primitive: box, cylinder, cone, sphere, capsule, plane or torus");
  }
};

}  // namespace eng
