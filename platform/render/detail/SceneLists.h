#pragma once
// The frame's 3D draw lists, built on the CPU from the enabled components and the main camera:
// mesh instances sorted and grouped by (material, mesh) so each group is one instanced draw, and
// camera-facing quads for lines and particles. Buffers keep their capacity from frame to frame.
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
};

struct MeshBatch {
  MeshId mesh;
  const Material* material;
  uint32_t first, count;
  bool transparent;
  bool mirrored;  // a negative scale turns the triangles' winding round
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
  std::vector<std::pair<uint64_t, uint32_t>> _keys;
  struct Placed {
    Mat4 model;
    uint32_t renderer;
  };
  std::vector<Placed> _models;
};

uint32_t PackColor(Color c);

}  // namespace eng::detail
