/*
 * Walks the bus's path from start to finish and emits scenery as JSON level objects. Each stop
 * offers one near prop, and sometimes a far one, to both sides of the road; a candidate is kept
 * only if its circle on the ground clears the road, the other reserved spots and the props
 * accepted so far. Earlier props therefore win, and a refused spot stays empty. Random draws come
 * from one engine, so adding or reordering a draw changes what follows it.
 */
#include "app/levelgen/Scenery.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;
using eng::Vec3;

struct Prop {
  const char* model;  // under Models/Scenery/
  float radius;       // what it covers on the ground, metres
  bool facesRoad;     // buildings turn their front (local -X) to the road; others turn at random
};

// Per theme: props near the pavement and props behind them. Repeats weight the choice.
struct ThemeProps {
  std::vector<Prop> near, far;
};

// Themes outside 1 to 5 take the nearest end, so 0 gives the first row and 9 the fifth. The table
// is static, so the returned reference stays valid.
const ThemeProps& PropsOf(int theme) {
  static const ThemeProps themes[] = {
      {{{"Tree", 1.6f, false},
        {"Tree", 1.6f, false},
        {"Bush", 1.1f, false},
        {"Lamp", 1.0f, true},
        {"FenceWhite", 2.1f, true}},
       {{"HouseA", 3.6f, true},
        {"HouseB", 3.6f, true},
        {"ShopA", 3.9f, true},
        {"ShopB", 3.9f, true},
        {"Tree", 1.6f, false}}},
      {{{"Palm", 2.0f, false},
        {"Palm", 2.0f, false},
        {"UmbrellaRed", 1.8f, false},
        {"UmbrellaYellow", 1.8f, false},
        {"Rock", 1.1f, false}},
       {{"Water", 5.5f, true}, {"Palm", 2.0f, false}, {"HouseB", 3.6f, true}, {"Rock", 1.1f, false}}},
      {{{"Tree", 1.6f, false},
        {"Hay", 1.8f, false},
        {"FenceWood", 2.1f, true},
        {"FenceWood", 2.1f, true},
        {"Bush", 1.1f, false}},
       {{"Barn", 4.8f, true}, {"Pine", 1.4f, false}, {"Tree", 1.6f, false}, {"Hay", 1.8f, false}}},
      {{{"Crates", 1.6f, false},
        {"Cones", 1.6f, true},
        {"Lamp", 1.0f, true},
        {"Pine", 1.4f, false},
        {"Bush", 1.1f, false}},
       {{"Hall", 6.5f, true}, {"Hall", 6.5f, true}, {"Crates", 1.6f, false}}},
      {{{"Cones", 1.6f, true}, {"Lamp", 1.0f, true}, {"Bush", 1.1f, false}, {"Tree", 1.6f, false}},
       {{"Terminal", 8.5f, true}, {"Plane", 8.0f, false}, {"Tower", 2.0f, false}, {"Tree", 1.6f, false}}},
  };
  return themes[std::clamp(theme, 1, 5) - 1];
}

// Distance on the ground, heights ignored. The clamp keeps the nearest point between a and b, and
// the 1e-6 floor turns a zero-length segment into the distance to a instead of dividing by zero.
float SegmentDistance(const Vec3& p, const Vec3& a, const Vec3& b) {
  const Vec3 ab(b.x - a.x, 0, b.z - a.z), ap(p.x - a.x, 0, p.z - a.z);
  const float t = std::clamp(glm::dot(ap, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
  return glm::length(ap - ab * t);
}

// Good for one Run: the engine, the accepted circles and the output all carry over. It refers to
// the plan, which must outlive it.
class Placer {
 public:
  Placer(const SceneryPlan& plan, uint64_t seed) : _plan(plan), _rng(seed) {}

  Json Run() {
    const std::vector<Vec3>& pts = _plan.road.points;
    float next = 4, along = 0;
    for (size_t i = 0; i + 1 < pts.size(); ++i) {
      const Vec3 a = pts[i], b = pts[i + 1];
      const float len = glm::length(b - a);
      // Both distances run from the path's start, so spacing carries across bends. After the loop
      // next lies beyond the segment's end, so a zero-length segment is skipped before len could
      // divide.
      while (next <= along + len) {
        const Vec3 at = a + (b - a) * ((next - along) / len), dir = glm::normalize(b - a);
        for (float side : {-1.f, 1.f}) Row(at, dir, side);
        next += Uniform(5.5f, 8.5f);
      }
      along += len;
    }
    return _out;
  }

 private:
  float Uniform(float lo, float hi) { return lo + (hi - lo) * float(_rng() % 100000) / 100000.f; }
  // n must be above zero, so no theme list may be empty.
  int Pick(int n) { return static_cast<int>(_rng() % uint64_t(n)); }

  // One near prop, and now and then a far one behind it.
  void Row(const Vec3& at, const Vec3& dir, float side) {
    const ThemeProps& t = PropsOf(_plan.theme);
    const float kerb = _plan.road.width * 0.5f + RoadLayout::kKerb + RoadLayout::kPavement;
    const Prop& n = t.near[size_t(Pick(int(t.near.size())))];
    // With a 10 m road kerb is 7.9, so a Tree of radius 1.6 stands 10.4 to 11.4 m from the centre
    // line, just past the 10.3 that Clear demands.
    Try(n, at, dir, side, kerb + 0.9f + n.radius + Uniform(0, 1.0f));
    if (Pick(3) == 0) {
      const Prop& f = t.far[size_t(Pick(int(t.far.size())))];
      Try(f, at + dir * Uniform(-2, 2), dir, side, kerb + 4.5f + f.radius + Uniform(0, 3));
    }
  }

  bool Clear(const Vec3& p, float radius) const {
    const auto& pts = _plan.road.points;
    const float kerb = _plan.road.width * 0.5f + RoadLayout::kKerb + RoadLayout::kPavement + 0.8f;
    for (size_t i = 0; i + 1 < pts.size(); ++i)
      if (SegmentDistance(p, pts[i], pts[i + 1]) < kerb + radius) return false;
    // Side roads count as wide as the main one and reach 46 m each way from the crossing.
    for (const RoadPlan::Crossing& c : _plan.road.crossings)
      if (SegmentDistance(p, c.centre - c.across * 46.f, c.centre + c.across * 46.f) < kerb + radius) return false;
    auto near = [&](const std::vector<Vec3>& spots, float gap) {
      return std::any_of(spots.begin(), spots.end(),
                         [&](const Vec3& s) { return glm::length(Vec3(p.x - s.x, 0, p.z - s.z)) < gap + radius; });
    };
    if (near(_plan.stations, 6) || near(_plan.decorations, 4) || near(_plan.obstacles, 3)) return false;
    // The depot behind the start, and the park beyond the toll gate.
    if (glm::length(Vec3(p.x, 0, p.z + 12)) < 12 + radius) return false;
    if (glm::length(p - pts.back()) < 30 + radius) return false;
    // Circles may touch but not overlap.
    for (const auto& [q, r] : _placed)
      if (glm::length(p - q) < r + radius) return false;
    return true;
  }

  void Try(const Prop& prop, const Vec3& at, const Vec3& dir, float side, float lateral) {
    const Vec3 right(dir.z, 0, -dir.x);
    const Vec3 p = at + right * (side * lateral);
    if (!Clear(p, prop.radius)) return;
    _placed.emplace_back(p, prop.radius);
    // Yaw 0 means a road along +z. There the side > 0 is +x, where local -X already faces the
    // road; the other side needs the half turn.
    const float roadYaw = glm::degrees(std::atan2(dir.x, dir.z));
    const float yaw = prop.facesRoad ? roadYaw + (side > 0 ? 0.f : 180.f) : Uniform(0, 360);
    const float scale = prop.facesRoad ? 1.f : Uniform(0.85f, 1.2f);
    auto r3 = [](float v) { return std::round(v * 1000.f) / 1000.f; };
    // The running index keeps names distinct when a model repeats.
    Json j{{"name", std::string(prop.model) + std::to_string(_out.size())},
           {"position", Json::array({r3(p.x), 0, r3(p.z)})},
           {"rotation", Json::array({0, r3(std::fmod(yaw + 360.f, 360.f)), 0})}};
    if (scale != 1.f) j["scale"] = Json::array({r3(scale), r3(scale), r3(scale)});
    j["components"] = Json::array({Json{{"type", "Model"}, {"_path", std::string("Models/Scenery/") + prop.model}}});
    _out.push_back(j);
  }

  const SceneryPlan& _plan;
  std::mt19937_64 _rng;
  std::vector<std::pair<Vec3, float>> _placed;
  Json _out = Json::array();
};

}  // namespace

nlohmann::ordered_json PlaceScenery(const SceneryPlan& plan, uint64_t seed) { return Placer(plan, seed).Run(); }

}  // namespace levelgen
