/*
 * Turns the enabled components and the main camera into the frame's draw lists. Build fills the
 * view first, because culling, depth, level of detail and camera-facing quads read it. BuildMeshes
 * then culls and keys the renderers, sorting brings equal groups together, and BuildBatches writes
 * instances and batches from the sorted keys. Shadows, lines and particles skip the keys and go
 * straight into the shared quad list through UnlitQuad, in that order.
 */
#include "platform/render/detail/SceneLists.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace eng::detail {

// Red lands in the lowest byte and alpha in the highest. Channels are clamped first, then rounded:
// 0.5 becomes 127.5 and so 128.
uint32_t PackColor(Color c) {
  auto u8 = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  return u8(c.r) | (u8(c.g) << 8) | (u8(c.b) << 16) | (u8(c.a) << 24);
}

void SceneLists::Build() {
  instances.clear();
  batches.clear();
  unlit.clear();
  // With world drawing off or no main camera the lists stay empty, and the view's fields other
  // than hasCamera keep their earlier values.
  Camera* cam = RenderSettings::drawWorld ? Camera::main() : nullptr;
  view.hasCamera = cam != nullptr;
  if (!cam) return;
  view.viewProj = cam->viewProjectionMatrix();
  view.focal = cam->projectionMatrix()[1][1];
  view.cameraPosition = cam->transform()->position();
  view.cameraRight = cam->transform()->right();
  view.cameraUp = cam->transform()->up();
  view.cameraForward = cam->transform()->forward();
  view.background = cam->backgroundColor();
  BuildMeshes();
  BuildShadows();
  BuildLines();
  BuildParticles();
}

namespace {
// The six planes of the view volume (inside: dot(plane.xyz, p) + plane.w >= 0).
void FrustumPlanes(const Mat4& vp, Vec4 planes[6]) {
  // glm matrices are indexed by column, so a row gathers one element from each. Clip space keeps
  // -w <= x, y, z <= w, hence row3 plus or minus each other row.
  const Vec4 row0{vp[0][0], vp[1][0], vp[2][0], vp[3][0]}, row1{vp[0][1], vp[1][1], vp[2][1], vp[3][1]};
  const Vec4 row2{vp[0][2], vp[1][2], vp[2][2], vp[3][2]}, row3{vp[0][3], vp[1][3], vp[2][3], vp[3][3]};
  planes[0] = row3 + row0;
  planes[1] = row3 - row0;
  planes[2] = row3 + row1;
  planes[3] = row3 - row1;
  planes[4] = row3 + row2;
  planes[5] = row3 - row2;
  // Unit normals turn the plane equation into a world distance, which SphereVisible can compare
  // with a radius.
  for (int i = 0; i < 6; ++i) planes[i] /= glm::length(Vec3(planes[i]));
}

bool SphereVisible(const Vec4 planes[6], const Vec3& centre, float radius) {
  for (int i = 0; i < 6; ++i)
    if (glm::dot(Vec3(planes[i]), centre) + planes[i].w < -radius) return false;
  return true;
}
}  // namespace

void SceneLists::BuildMeshes() {
  const auto& all = MeshRenderer::All();
  _keys.clear();
  _models.clear();
  Vec4 planes[6];
  FrustumPlanes(view.viewProj, planes);
  for (uint32_t i = 0; i < all.size(); ++i) {
    MeshRenderer* r = all[i];
    MeshFilter* f = r->filter();
    if (!f) continue;
    const Material* m = r->drawMaterial();
    const Mat4 model = r->transform()->localToWorldMatrix();
    const MeshBounds bounds = Mesh::Bounds(f->meshId());
    const Vec3 centre(model * Vec4(bounds.centre, 1));
    // The longest axis decides, so the scaled sphere still encloses a mesh stretched unevenly.
    const float scale =
        std::sqrt(std::max({glm::dot(Vec3(model[0]), Vec3(model[0])), glm::dot(Vec3(model[1]), Vec3(model[1])),
                            glm::dot(Vec3(model[2]), Vec3(model[2]))}));
    // Out of view: skipped (swelling moves vertices past the mesh's bounds, so those always draw).
    if (!m->swell && !SphereVisible(planes, centre, bounds.radius * scale)) continue;
    const bool mirrored = glm::determinant(glm::mat3(model)) < 0;
    const MeshPass pass = m->transparent() ? MeshPass::Transparent
                          : m->backdrop    ? MeshPass::Backdrop
                                           : MeshPass::Opaque;
    const float depth = glm::dot(centre - view.cameraPosition, view.cameraForward);
    // Keys sort ascending, so negating puts far transparent meshes and high backdrops first:
    // depths 5 and 20 become -5 and -20, and 20 is drawn first.
    const float order = pass == MeshPass::Opaque ? depth : pass == MeshPass::Backdrop ? -centre.y : -depth;
    const MeshId mesh = ChooseLod(f->meshId(), bounds.radius * scale, depth);
    // Pass sits in bits 62-63, material from bit 25, winding in bit 24 and mesh in the low 24. The
    // mesh is the one ChooseLod picked, so near and far versions fall into separate batches.
    const uint64_t group =
        (uint64_t(pass) << 62) | (uint64_t(m->id()) << 25) | (uint64_t(mirrored) << 24) | uint64_t(mesh & 0xffffffu);
    // The key holds an index into _models, so sorting moves small keys and not matrices.
    _keys.push_back({group, order, static_cast<uint32_t>(_models.size())});
    _models.push_back({model, i});
  }
  std::sort(_keys.begin(), _keys.end());
  BuildBatches();
}

// The share of the screen's height that the bounding sphere spans is radius * focal / depth.
MeshId SceneLists::ChooseLod(MeshId mesh, float radius, float depth) const {
  // Multiplied out to avoid dividing by depth. With radius 1, focal 2 and depth 50 the share is
  // 0.04; a screenHeight of 0.05 gives 2 < 2.5, so the far mesh is drawn.
  const MeshLod lod = Mesh::Far(mesh);
  return lod.far != kNoMesh && radius * view.focal < lod.screenHeight * depth ? lod.far : mesh;
}

// One batch per group, its instances in the group's order; then the batches in drawing order.
void SceneLists::BuildBatches() {
  const auto& all = MeshRenderer::All();
  // No real group matches this start value, since its top two bits would mean pass 3 and passes
  // end at 2.
  uint64_t lastGroup = ~0ull;
  for (const DrawKey& k : _keys) {
    MeshRenderer* r = all[_models[k.placed].renderer];
    if (k.group != lastGroup) {
      // Keys within a group ascend by order, so the first one gives the batch its lowest order.
      batches.push_back({MeshId(k.group & 0xffffffu), r->drawMaterial(), static_cast<uint32_t>(instances.size()), 0,
                         static_cast<MeshPass>(k.group >> 62), ((k.group >> 24) & 1) != 0, k.order});
      lastGroup = k.group;
    }
    const Color c = r->drawColor();
    instances.push_back({_models[k.placed].model, Vec4(c.r, c.g, c.b, c.a), r->tints()});
    ++batches.back().count;
  }
  // Only batches move; each still finds its instances through first, which also settles ties.
  std::sort(batches.begin(), batches.end(), [](const MeshBatch& a, const MeshBatch& b) {
    return a.pass != b.pass ? a.pass < b.pass : a.order != b.order ? a.order < b.order : a.first < b.first;
  });
}

void SceneLists::UnlitQuad(const Vec3 corners[4], uint32_t color0, uint32_t color1, float round) {
  static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  // Corners go round the quad: the first two take color0, the last two color1.
  for (int k = 0; k < 4; ++k) unlit.push_back({corners[k], k < 2 ? color0 : color1, uv[k], round});
}

// Shadows lie just above the ground so they win the depth test against it, under what casts them.
void SceneLists::BuildShadows() {
  constexpr float kLift = 0.04f;
  for (BlobShadow* s : BlobShadow::All()) {
    Transform* t = s->transform();
    const Vec3 p = t->position();
    // With fadeHeight 2 and height 1, rise is 0.5: the blob is 1.2 times as large at half its
    // opacity. The lower bound prevents division by zero.
    const float rise = std::clamp(p.y / std::max(s->fadeHeight(), 1e-3f), 0.0f, 1.0f);
    if (rise >= 1) continue;
    Vec3 fwd = t->forward();
    fwd.y = 0;
    // A caster facing straight up or down has no heading on the ground, so +z stands in.
    fwd = glm::length(fwd) > 1e-4f ? glm::normalize(fwd) : Vec3(0, 0, 1);
    const Vec3 right{fwd.z, 0, -fwd.x};
    const float grow = 1 + 0.4f * rise;
    const Vec3 c = Vec3(p.x, kLift, p.z) + right * s->offset().x + fwd * s->offset().y;
    const Vec3 r = right * (0.5f * s->size().x * grow), f = fwd * (0.5f * s->size().y * grow);
    const Vec3 corners[4] = {c - r - f, c + r - f, c + r + f, c - r + f};
    const uint32_t color = PackColor({0.17f, 0.18f, 0.26f, s->opacity() * (1 - rise)});
    UnlitQuad(corners, color, color, 2.0f);
  }
}

void SceneLists::BuildLines() {
  for (LineRenderer* line : LineRenderer::All()) {
    const int n = line->positionCount();
    // Fewer than two points give no segments, so n - 1 is never zero in the divisions below.
    for (int i = 0; i + 1 < n; ++i) {
      const float t0 = float(i) / float(n - 1), t1 = float(i + 1) / float(n - 1);
      const Vec3 a = line->WorldPoint(i), b = line->WorldPoint(i + 1);
      const Vec3 dir = b - a;
      // Perpendicular to both the segment and the line of sight, so the strip faces the camera. It
      // vanishes when the points coincide or the segment points at the camera; such segments are
      // skipped.
      Vec3 side = glm::cross(dir, view.cameraPosition - 0.5f * (a + b));
      const float len = glm::length(side);
      if (len < 1e-6f) continue;
      side /= len;
      const float w0 = 0.5f * (line->startWidth() + (line->endWidth() - line->startWidth()) * t0);
      const float w1 = 0.5f * (line->startWidth() + (line->endWidth() - line->startWidth()) * t1);
      auto colorAt = [&](float t) {
        const Color s = line->startColor(), e = line->endColor();
        return PackColor({s.r + (e.r - s.r) * t, s.g + (e.g - s.g) * t, s.b + (e.b - s.b) * t, s.a + (e.a - s.a) * t});
      };
      const Vec3 corners[4] = {a - side * w0, a + side * w0, b + side * w1, b - side * w1};
      UnlitQuad(corners, colorAt(t0), colorAt(t1), 0.0f);
    }
  }
}

void SceneLists::BuildParticles() {
  for (ParticleSystem* ps : ParticleSystem::All()) {
    for (const Particle& p : ps->particles()) {
      const float h = 0.5f * ps->SizeAt(p);
      const Vec3 r = view.cameraRight * h, u = view.cameraUp * h;
      // Starts at the upper left, so uv (0, 0) is the billboard's top left corner on screen.
      const Vec3 corners[4] = {p.position - r + u, p.position + r + u, p.position + r - u, p.position - r - u};
      const uint32_t c = PackColor(ps->ColorAt(p));
      UnlitQuad(corners, c, c, 1.0f);
    }
  }
}

}  // namespace eng::detail
