#pragma once
// The frame's 3D draw lists, built on the CPU from the enabled components and the main camera:
// the mesh instances in view, grouped by (material, mesh) so each group is one instanced draw,
// and camera-facing quads for lines and particles. Software GL pays for every shaded pixel, so
// the opaque groups go front to back (each by its nearest instance, its instances nearest
// first), the ground (backdrop materials) after them, higher layers first, and the transparent
// groups last, back to front. A mesh small on screen draws its far mesh when it has one. Buffers
// keep their capacity from frame to frame.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace eng {
class Material;
}

namespace eng::detail {

struct MeshInstance {
  Mat4 model;
  Vec4 color;
  std::array<uint32_t, kTintSlots> tints;  // RGBA8; alpha 0 leaves the slot's vertices as they are
};

// In drawing order.
enum class MeshPass : uint8_t { Opaque, Backdrop, Transparent };

struct MeshBatch {
  MeshId mesh;
  const Material* material;
  uint32_t first, count;
  MeshPass pass;
  bool mirrored;  // a negative scale turns the triangles' winding round
  float order;    // within its pass: the depth of the first instance (backdrops: minus its height)
  bool transparent() const { return pass == MeshPass::Transparent; }
};

struct UnlitVertex {
  Vec3 position;
  uint32_t color;  // RGBA8
  Vec2 uv;         // particles: 0..1 across the billboard; lines: (0, 0)
  float round;     // 1 for particles (a soft disc), 2 for contact shadows (a blob), 0 for lines
};

struct FrameView {
  bool hasCamera = false;
  Mat4 viewProj{1};
  float focal = 1;  // the projection's vertical scale, 1 / tan(fov / 2)
  Vec3 cameraPosition{0}, cameraRight{1, 0, 0}, cameraUp{0, 1, 0}, cameraForward{0, 0, 1};
  Color background{0, 0, 0, 1};
};

struct SceneLists {
  FrameView view;
  std::vector<MeshInstance> instances;
  std::vector<MeshBatch> batches;
  std::vector<UnlitVertex> unlit;  // four per quad
  void Build();

 private:
  void BuildMeshes();
  void BuildLines();
  void BuildParticles();
  void BuildShadows();
  void UnlitQuad(const Vec3 corners[4], uint32_t color0, uint32_t color1, float round);
  void BuildBatches();
  // The mesh to draw for a renderer's mesh whose bounds have `radius` in the world at `depth`.
  MeshId ChooseLod(MeshId mesh, float radius, float depth) const;
  // A renderer in view: its group (pass, material, winding, mesh) and its place in the pass.
  struct DrawKey {
    uint64_t group;
    float order;
    uint32_t placed;
    bool operator<(const DrawKey& o) const {
      return group != o.group ? group < o.group : order != o.order ? order < o.order : placed < o.placed;
    }
  };
  std::vector<DrawKey> _keys;
  struct Placed {
    Mat4 model;
    uint32_t renderer;
  };
  std::vector<Placed> _models;
};

uint32_t PackColor(Color c);

}  // namespace eng::detail
