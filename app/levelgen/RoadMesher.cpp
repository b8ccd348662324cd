#include "app/levelgen/RoadMesher.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/modelgen/MeshKit.h"

namespace levelgen {
namespace {

using eng::MeshData;
using eng::Vec3;
using modelgen::Hex;

constexpr float kStep = 1.0f;       // centre-line samples, metres apart
constexpr float kDash = 3.0f;       // centre line: 3 m dash, 3 m gap
constexpr float kLineWidth = 0.2f;  // painted lines
constexpr float kPaint = 0.012f;    // paint lies this far above the asphalt

struct Sample {
  Vec3 at, right;
  float s;        // distance along the road
  bool junction;  // inside a crossing: no kerb, pavement or edge line
};

// A quad with one normal, wound so the renderer sees its front along `n`.
void Quad(MeshData& m, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 n, uint32_t color) {
  if (glm::dot(glm::cross(b - a, c - a), n) < 0) std::swap(b, d);
  const uint32_t base = static_cast<uint32_t>(m.vertices.size());
  for (const Vec3& p : {a, b, c, d}) m.vertices.push_back({p, n, eng::Vec2(0), color});
  m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.f * p1) + (-p0 + p2) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                 (-p0 + 3.f * p1 - 3.f * p2 + p3) * t3);
}

// The centre line every metre, a little before the first point and past the last.
std::vector<Sample> CentreLine(const RoadPlan& plan) {
  std::vector<Vec3> pts = plan.points;
  if (pts.size() < 2) return {};
  const Vec3 d0 = glm::normalize(pts[1] - pts[0]), d1 = glm::normalize(pts.back() - pts[pts.size() - 2]);
  pts.insert(pts.begin(), pts.front() - d0 * plan.startExtra);
  pts.push_back(pts.back() + d1 * plan.endExtra);
  std::vector<Vec3> dense;
  for (size_t i = 0; i + 1 < pts.size(); ++i) {
    const Vec3 p0 = i ? pts[i - 1] : 2.f * pts[0] - pts[1],
               p3 = i + 2 < pts.size() ? pts[i + 2] : 2.f * pts[i + 1] - pts[i];
    // Straight stretches keep their key points; bends and crossings get a sample every metre.
    const Vec3 in = glm::normalize(pts[i + 1] - p0), out = glm::normalize(p3 - pts[i]);
    bool bends = glm::dot(in, out) < 0.9999f;
    for (const RoadPlan::Crossing& c : plan.crossings) bends = bends || glm::length(pts[i] - c.centre) < 24;
    const int n = bends ? std::max(1, static_cast<int>(std::ceil(glm::length(pts[i + 1] - pts[i]) / kStep))) : 1;
    for (int k = 0; k < n; ++k) dense.push_back(CatmullRom(p0, pts[i], pts[i + 1], p3, float(k) / float(n)));
  }
  dense.push_back(pts.back());
  std::vector<Sample> out(dense.size());
  float s = -plan.startExtra;
  for (size_t i = 0; i < dense.size(); ++i) {
    const Vec3 t = glm::normalize(dense[std::min(i + 1, dense.size() - 1)] - dense[i ? i - 1 : 0]);
    if (i) s += glm::length(dense[i] - dense[i - 1]);
    out[i] = {Vec3(dense[i].x, 0, dense[i].z), Vec3(t.z, 0, -t.x), s, false};
    for (const RoadPlan::Crossing& c : plan.crossings)
      if (glm::length(out[i].at - Vec3(c.centre.x, 0, c.centre.z)) <
          plan.width * 0.5f + RoadLayout::kKerb + RoadLayout::kPavement)
        out[i].junction = true;
  }
  return out;
}

// A flat strip from `a` to `b` metres right of the centre line, at height `y`, where `keep` says.
template <class Keep>
void Strip(MeshData& m, const std::vector<Sample>& line, float a, float b, float y, uint32_t color, Keep&& keep) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (!keep(line[i], line[i + 1])) continue;
    const Sample &p = line[i], &q = line[i + 1];
    Quad(m, p.at + p.right * a + Vec3(0, y, 0), p.at + p.right * b + Vec3(0, y, 0), q.at + q.right * b + Vec3(0, y, 0),
         q.at + q.right * a + Vec3(0, y, 0), Vec3(0, 1, 0), color);
  }
}

// A vertical face at `x` metres right of the centre, from y0 to y1, facing `side` (+1 right).
template <class Keep>
void Wall(MeshData& m, const std::vector<Sample>& line, float x, float y0, float y1, float side, uint32_t color,
          Keep&& keep) {
  for (size_t i = 0; i + 1 < line.size(); ++i) {
    if (!keep(line[i], line[i + 1])) continue;
    const Sample &p = line[i], &q = line[i + 1];
    const Vec3 n = glm::normalize(p.right + q.right) * side;
    Quad(m, p.at + p.right * x + Vec3(0, y0, 0), q.at + q.right * x + Vec3(0, y0, 0),
         q.at + q.right * x + Vec3(0, y1, 0), p.at + p.right * x + Vec3(0, y1, 0), n, color);
  }
}

struct Parts {
  MeshData asphalt, kerbs, pavement, marking;
};

// The point and right vector `s` metres along the line (between samples, interpolated).
Sample At(const std::vector<Sample>& line, float s) {
  auto it = std::lower_bound(line.begin(), line.end(), s, [](const Sample& a, float v) { return a.s < v; });
  if (it == line.begin()) return line.front();
  if (it == line.end()) return line.back();
  const Sample &a = *(it - 1), &b = *it;
  const float t = (s - a.s) / std::max(b.s - a.s, 1e-6f);
  return {a.at + (b.at - a.at) * t, glm::normalize(a.right + (b.right - a.right) * t), s, a.junction || b.junction};
}

// The dashed centre line: a dash every 2 × kDash metres, each in three pieces to follow bends.
void Dashes(MeshData& m, const std::vector<Sample>& line, float y) {
  if (line.size() < 2) return;
  const float first = std::ceil(line.front().s / (2 * kDash)) * (2 * kDash);
  for (float s = first; s + kDash <= line.back().s; s += 2 * kDash) {
    std::vector<Sample> dash;
    for (int k = 0; k <= 3; ++k) dash.push_back(At(line, s + kDash * float(k) / 3.f));
    if (std::any_of(dash.begin(), dash.end(), [](const Sample& d) { return d.junction; })) continue;
    Strip(m, dash, -kLineWidth * 0.5f, kLineWidth * 0.5f, y, Hex("#ffffff"),
          [](const Sample&, const Sample&) { return true; });
  }
}

// Kerbs, pavements and lines along one road, on both sides.
void Sides(Parts& parts, const std::vector<Sample>& line, float half, float lift) {
  using L = RoadLayout;
  auto open = [](const Sample& p, const Sample& q) { return !p.junction && !q.junction; };
  const uint32_t white = Hex("#ffffff");
  Strip(parts.asphalt, line, -half, half, lift, white, [](const Sample&, const Sample&) { return true; });
  Dashes(parts.marking, line, lift + kPaint);
  for (float side : {-1.f, 1.f}) {
    const float edge = side * (half - 0.4f);
    Strip(parts.marking, line, edge - kLineWidth * 0.5f, edge + kLineWidth * 0.5f, lift + kPaint, white, open);
    const float k0 = side * half, k1 = side * (half + L::kKerb), p1 = side * (half + L::kKerb + L::kPavement);
    Strip(parts.kerbs, line, std::min(k0, k1), std::max(k0, k1), L::kKerbHeight, white, open);
    Wall(parts.kerbs, line, k0, lift, L::kKerbHeight, -side, white, open);
    Strip(parts.pavement, line, std::min(k1, p1), std::max(k1, p1), L::kPavementHeight, white, open);
  }
}

// Zebra stripes across a road at `at`, facing along `along`.
void Zebra(MeshData& m, Vec3 at, Vec3 along, float half, float y) {
  const Vec3 right(along.z, 0, -along.x);
  for (float x = -half + 0.7f; x < half - 0.4f; x += 1.1f)
    Quad(m, at + right * x - along * 1.5f + Vec3(0, y, 0), at + right * (x + 0.55f) - along * 1.5f + Vec3(0, y, 0),
         at + right * (x + 0.55f) + along * 1.5f + Vec3(0, y, 0), at + right * x + along * 1.5f + Vec3(0, y, 0),
         Vec3(0, 1, 0), Hex("#ffffff"));
}

// A side road across the main one: its own ribbon 45 m each way, its kerbs stopping at the main
// road's, zebras on both roads at the junction's four mouths.
void SideRoad(Parts& parts, const RoadPlan& plan, const RoadPlan::Crossing& c, const std::vector<Sample>& main) {
  const float half = plan.width * 0.5f, reach = 45;
  const Vec3 centre(c.centre.x, 0, c.centre.z), across = glm::normalize(Vec3(c.across.x, 0, c.across.z));
  std::vector<Sample> line;
  for (float u = -reach; u <= reach + 1e-3f; u += 2 * kDash / 3)
    line.push_back({centre + across * u, Vec3(across.z, 0, -across.x), u,
                    std::fabs(u) < half + RoadLayout::kKerb + RoadLayout::kPavement});
  Sides(parts, line, half, -0.004f);
  const float mouth = half + RoadLayout::kKerb + RoadLayout::kPavement + 1.5f;
  for (float sgn : {-1.f, 1.f}) Zebra(parts.marking, centre + across * (sgn * mouth), across, half, kPaint);
  // Along the main road: the path's own direction at the crossing.
  Vec3 along = glm::normalize(Vec3(across.z, 0, -across.x));
  float best = 1e9f;
  for (const Sample& s : main)
    if (const float d = glm::length(s.at - centre); d < best) {
      best = d;
      along = Vec3(-s.right.z, 0, s.right.x);
    }
  for (float sgn : {-1.f, 1.f}) Zebra(parts.marking, centre + along * (sgn * mouth), along, half, kPaint);
}

}  // namespace

// The road goes out in pieces of about 40 m, each node placed at its piece's middle, so the
// renderer leaves out the pieces off screen.
eng::ModelDraft MeshRoad(const RoadPlan& plan) {
  constexpr size_t kPiece = 40;
  const std::vector<Sample> main = CentreLine(plan);
  std::vector<Parts> pieces;
  for (size_t first = 0; first + 1 < main.size(); first += kPiece) {
    const std::vector<Sample> sub(main.begin() + long(first),
                                  main.begin() + long(std::min(first + kPiece + 1, main.size())));
    Sides(pieces.emplace_back(), sub, plan.width * 0.5f, 0);
  }
  for (const RoadPlan::Crossing& c : plan.crossings) SideRoad(pieces.emplace_back(), plan, c, main);
  eng::ModelDraft d;
  d.normals = false;  // flat everywhere: the reader makes them from the faces
  auto node = [&](std::string name, MeshData mesh, const char* material) {
    if (mesh.vertices.empty()) return;
    Vec3 mid(0);
    for (const eng::MeshVertex& v : mesh.vertices) mid += v.position;
    mid = glm::round(mid / float(mesh.vertices.size()));
    mid.y = 0;
    for (eng::MeshVertex& v : mesh.vertices) v.position -= mid;
    eng::ModelDraft::Node n;
    n.name = std::move(name);
    n.position = mid;
    n.mesh = std::move(mesh);
    n.material = material;
    d.nodes.push_back(std::move(n));
  };
  for (size_t i = 0; i < pieces.size(); ++i) {
    const std::string k = std::to_string(i);
    node("Asphalt" + k, std::move(pieces[i].asphalt), "Road");
    node("Kerbs" + k, std::move(pieces[i].kerbs), "RoadKerb");
    node("Pavement" + k, std::move(pieces[i].pavement), "RoadPavement");
    node("Markings" + k, std::move(pieces[i].marking), "RoadMarking");
  }
  return d;
}

}  // namespace levelgen
