// The park's dressing: the entrance arch with the park's name in raised letters, the fountain,
// flower beds, flags and bunting, parked cars, the queue ropes at the rides' gates and patches of
// gravel, sand and meadow on the lawn. All of it is scenery seen from above, so it is kept to a
// few hundred triangles a model: letters have no backs or undersides, ropes and jets are ribbons.
#include <cmath>
#include <cstdio>

#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265358979f;

const uint32_t kRed = Hex("#ff6b6b"), kYellow = Hex("#ffd23f"), kBlue = Hex("#4fc3f7"), kPurple = Hex("#7e57c2");
const uint32_t kGreen = Hex("#66bb6a"), kOrange = Hex("#ff9f43"), kPink = Hex("#ff8fb1"), kWhite = Hex("#f7f4ee");
const uint32_t kDark = Hex("#2b2d42"), kPole = Hex("#4a4e5a"), kBulb = Hex("#fff4b8"), kPanel = Hex("#fffaf0");
const uint32_t kStone = Hex("#cfc8bb"), kWater = Hex("#3fc1e0"), kFoam = Hex("#c8f1fb"), kLeaf = Hex("#5a9e4c");
const uint32_t kMetal = Hex("#b0b7bf"), kGlass = Hex("#bfe6ff");

const uint32_t kAccents[] = {kRed, kYellow, kBlue, kPurple, kGreen, kOrange};

// A strip of flat quads along `points`, `width` across, its faces turned towards `facing`
// (ropes and water jets: thin things that only need to read from above).
void Ribbon(MeshKit& k, const std::vector<Vec3>& points, float width, Vec3 facing, uint32_t color,
            bool twoSided = false) {
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec3 along = glm::normalize(points[i + 1] - points[i]);
    Vec3 across = glm::cross(along, facing);
    if (glm::length(across) < 1e-4f) across = glm::cross(along, Vec3(0, 0, 1));
    across = glm::normalize(across) * (width / 2);
    const Vec3 n = glm::normalize(glm::cross(across, along));
    const std::vector<Vec3> quad{points[i] - across, points[i] + across, points[i + 1] + across,
                                 points[i + 1] - across};
    k.Polygon(quad, glm::dot(n, facing) >= 0 ? n : -n, color);
    if (twoSided) k.Polygon(quad, glm::dot(n, facing) >= 0 ? -n : n, color);
  }
}

// A flat disc facing up.
void Disc(MeshKit& k, Vec3 centre, float radius, int sides, uint32_t color) {
  std::vector<Vec3> ring;
  for (int i = 0; i < sides; ++i) {
    const float a = 2 * kPi * float(i) / float(sides);
    ring.push_back(centre + Vec3(radius * std::cos(a), 0, radius * std::sin(a)));
  }
  k.Polygon(ring, {0, 1, 0}, color);
}

// A stroke of a raised letter: the quad about the line a → b, `thick` across, standing `depth`
// out of the sign's face towards -z; no back, it sits on the board, and no underside.
void Stroke(MeshKit& k, Vec2 a, Vec2 b, float thick, float depth, uint32_t color) {
  const Vec2 d = glm::normalize(b - a), n = Vec2(-d.y, d.x) * (thick / 2);
  const Vec2 ends[] = {a - d * (thick * 0.2f), b + d * (thick * 0.2f)};
  const Vec2 q[4] = {ends[0] - n, ends[1] - n, ends[1] + n, ends[0] + n};
  std::vector<Vec3> front;
  for (const Vec2& p : q) front.push_back({p.x, p.y, -depth});
  k.Polygon(front, {0, 0, -1}, color);
  const Vec2 mid = (q[0] + q[2]) * 0.5f;
  for (int i = 0; i < 4; ++i) {
    const Vec2 p = q[i], r = q[(i + 1) % 4], e = glm::normalize(r - p);
    Vec2 out(e.y, -e.x);
    if (glm::dot(out, (p + r) * 0.5f - mid) < 0) out = -out;
    if (out.y < -0.7f) continue;  // an underside: the camera is always above the sign
    k.Polygon({{p.x, p.y, -depth}, {r.x, r.y, -depth}, {r.x, r.y, 0}, {p.x, p.y, 0}}, {out.x, out.y, 0},
              Shade(color, 0.8f));
  }
}

// Strokes of the sign's letters in a cell 0.8 wide and 1.2 tall, as (from, to) pairs.
std::vector<std::pair<Vec2, Vec2>> Glyph(char c) {
  const float t = 0.1f;  // half a stroke: lines run along the middle of the strokes
  switch (c) {
    case 'F': return {{{t, 0}, {t, 1.2f}}, {{t, 1.2f - t}, {0.8f, 1.2f - t}}, {{t, 0.62f}, {0.62f, 0.62f}}};
    case 'E':
      return {
          {{t, 0}, {t, 1.2f}}, {{t, 1.2f - t}, {0.78f, 1.2f - t}}, {{t, 0.6f}, {0.62f, 0.6f}}, {{t, t}, {0.78f, t}}};
    case 'A': return {{{0.06f, 0}, {0.4f, 1.16f}}, {{0.74f, 0}, {0.4f, 1.16f}}, {{0.22f, 0.42f}, {0.58f, 0.42f}}};
    case 'R':
      return {{{t, 0}, {t, 1.2f}},
              {{t, 1.2f - t}, {0.55f, 1.2f - t}},
              {{0.55f, 1.2f - t}, {0.7f, 0.98f}},
              {{0.7f, 0.98f}, {0.55f, 0.66f}},
              {{0.55f, 0.66f}, {t, 0.66f}},
              {{0.4f, 0.64f}, {0.74f, 0.02f}}};
    case 'I': return {{{0.4f, 0}, {0.4f, 1.2f}}, {{0.12f, 1.2f - t}, {0.68f, 1.2f - t}}, {{0.12f, t}, {0.68f, t}}};
    case '&':
      return {{{0.66f, 0.02f}, {0.2f, 0.8f}},   {{0.2f, 0.8f}, {0.38f, 1.12f}},   {{0.38f, 1.12f}, {0.56f, 0.86f}},
              {{0.56f, 0.86f}, {0.14f, 0.42f}}, {{0.14f, 0.42f}, {0.26f, 0.08f}}, {{0.26f, 0.08f}, {0.54f, 0.1f}},
              {{0.54f, 0.1f}, {0.76f, 0.44f}}};
    default: return {};
  }
}

// The park's name in raised letters, centred on the origin in the sign's face (z = 0, facing -z).
void Letters(MeshKit& k, const char* text, float scale, uint32_t color) {
  const float cell = 0.8f, gap = 0.18f, space = 0.45f;
  float width = 0;
  for (const char* p = text; *p; ++p) width += (*p == ' ' ? space : cell + gap);
  width -= gap;
  float x = -width / 2 * scale;
  for (const char* p = text; *p; ++p) {
    if (*p == ' ') {
      x += space * scale;
      continue;
    }
    for (const auto& [a, b] : Glyph(*p))
      Stroke(k, Vec2(x, -0.6f * scale) + a * scale, Vec2(x, -0.6f * scale) + b * scale, 0.2f * scale, 0.12f, color);
    x += (cell + gap) * scale;
  }
}

// A flag cloth hanging from a mast at the origin, waving out along +x in two bent panels.
void Cloth(MeshKit& k, Vec3 top, float length, float height, uint32_t color) {
  const Vec3 a = top, b = top + Vec3(length * 0.5f, -0.05f, -0.12f), c = top + Vec3(length, -0.12f, 0.04f);
  const Vec3 down(0, -height, 0);
  for (const auto& [p, q] : {std::pair{a, b}, std::pair{b, c}}) {
    const std::vector<Vec3> quad{p, q, q + down, p + down};
    const Vec3 n = glm::normalize(glm::cross(q - p, down));
    k.Polygon(quad, n, color);
    k.Polygon(quad, -n, Shade(color, 0.85f));
  }
}

// The entrance arch over the front fence's gap, facing -z (the fore-court): striped pillars with
// pennants, a beam with bulbs and the park's name on a panel leaning back towards the camera.
eng::MeshData EntranceArch() {
  MeshKit k;
  const float half = 4.6f;
  for (int side : {-1, 1}) {
    k.Push({float(side) * half, 0, 0});
    k.Box({0, 0.2f, 0}, {1.2f, 0.4f, 1.2f}, kWhite, 0);
    k.Box({0, 3.2f, 0}, {0.9f, 5.6f, 0.9f}, kRed, 0.08f);
    for (int b = 0; b < 2; ++b) k.Box({0, 2.0f + 2.0f * float(b), 0}, {0.96f, 0.4f, 0.96f}, kWhite, 0);
    k.Cone({0, 6.0f, 0}, 0.7f, 0.9f, 8, kYellow);
    k.Cylinder({0, 7.3f, 0}, 1, 0.05f, 1.8f, 5, kPole);
    Cloth(k, {0.04f, 8.1f, 0}, float(side) * -0.9f, 0.5f, side < 0 ? kBlue : kGreen);
    k.Pop();
  }
  k.Box({0, 5.9f, 0}, {2 * half + 1.2f, 0.7f, 0.8f}, kYellow, 0.12f);
  for (int i = 0; i < 11; ++i)
    k.Ball({-half - 0.4f + (2 * half + 0.8f) * float(i) / 10, 5.9f, -0.45f}, Vec3(0.14f), 3, 2, kBulb);
  k.Push({0, 7.3f, 0}, {18, 0, 0});  // leaning back, so the high camera reads the name
  k.Box({0, 0, 0.06f}, {10.6f, 2.2f, 0.25f}, kRed, 0);
  k.Box({0, 0, -0.02f}, {10.1f, 1.85f, 0.2f}, kPanel, 0);
  k.Push({0, 0, -0.12f});
  Letters(k, "FARE & FAIR", 1.0f, Hex("#e84a5f"));
  k.Pop();
  k.Pop();
  return k.mesh;
}

// The fountain, 4.4 across: a stone basin of water, a column with a bowl and a jet falling back
// in four arcs.
eng::MeshData Fountain() {
  MeshKit k;
  k.Lathe({0, 0, 0}, 1, {{0, 2.2f}, {0.6f, 2.2f}, {0.6f, 1.95f}}, 12, kStone);
  Disc(k, {0, 0.605f, 0}, 1.96f, 12, kWater);
  k.Cylinder({0, 1.1f, 0}, 1, 0.28f, 1.2f, 6, kStone);
  k.Lathe({0, 0, 0}, 1, {{1.5f, 0.3f}, {1.78f, 0.85f}, {1.86f, 0.85f}}, 10, kStone, 0.5f);
  Disc(k, {0, 1.865f, 0}, 0.74f, 10, kWater);
  k.Lathe({0, 0, 0}, 1, {{1.88f, 0.16f}, {2.5f, 0.07f}, {2.75f, 0}}, 6, kFoam);
  for (int arc = 0; arc < 4; ++arc) {
    const float a = kPi / 4 + kPi / 2 * float(arc);
    const Vec3 out(std::cos(a), 0, std::sin(a));
    std::vector<Vec3> fall;
    for (int s = 0; s <= 3; ++s) {
      const float t = float(s) / 3;
      fall.push_back(out * (0.75f + 0.9f * t) + Vec3(0, 1.95f + 0.35f * t - 1.2f * t * t, 0));
    }
    Ribbon(k, fall, 0.16f, Vec3(0, 1, 0), kFoam, true);
  }
  return k.mesh;
}

// A raised bed `w` by `d` with a stone rim, leaves and a grid of blooms in changing colours.
eng::MeshData FlowerBed(float w, float d, int seed) {
  static const uint32_t kBlooms[] = {kRed, kYellow, kPink, kWhite, kOrange};
  MeshKit k;
  k.Box({0, 0.12f, 0}, {w, 0.24f, d}, kStone, 0);
  const float lx = w / 2 - 0.15f, lz = d / 2 - 0.15f;
  k.Polygon({{-lx, 0.25f, -lz}, {lx, 0.25f, -lz}, {lx, 0.25f, lz}, {-lx, 0.25f, lz}}, {0, 1, 0}, kLeaf);
  const int cols = std::max(2, int(w / 0.7f)), rows = std::max(1, int(d / 0.7f));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const float x = -w / 2 + 0.45f + (w - 0.9f) * (cols == 1 ? 0.5f : float(c) / float(cols - 1));
      const float z = -d / 2 + 0.45f + (d - 0.9f) * (rows == 1 ? 0.5f : float(r) / float(rows - 1));
      k.Ball({x, 0.38f, z}, {0.21f, 0.14f, 0.21f}, 4, 2, kBlooms[(r * 3 + c + seed) % 5]);
    }
  return k.mesh;
}

// A flag pole 3.7 tall with its cloth flying towards +x.
eng::MeshData Flag(uint32_t color) {
  MeshKit k;
  k.Cylinder({0, 1.8f, 0}, 1, 0.06f, 3.6f, 5, kWhite);
  k.Ball({0, 3.65f, 0}, Vec3(0.1f), 4, 2, kYellow);
  Cloth(k, {0.05f, 3.5f, 0}, 0.95f, 0.6f, color);
  return k.mesh;
}

// Bunting from a mast at the origin to one 3.5 along +x: a sagging line of pennants in the
// rides' colours; the line faces up, the pennants both ways.
eng::MeshData Bunting() {
  MeshKit k;
  const float span = 3.5f, top = 3.3f, sag = 0.35f;
  auto at = [&](float t) { return Vec3(span * t, top - sag * 4 * t * (1 - t), 0); };
  std::vector<Vec3> line;
  for (int s = 0; s <= 4; ++s) line.push_back(at(float(s) / 4));
  Ribbon(k, line, 0.05f, Vec3(0, 1, -0.3f), kWhite);
  for (int i = 0; i < 6; ++i) {
    const float t0 = (float(i) + 0.15f) / 6, t1 = (float(i) + 0.85f) / 6;
    const Vec3 a = at(t0), b = at(t1), tip = (a + b) * 0.5f + Vec3(0, -0.42f, 0);
    k.Polygon({a, b, tip}, {0, 0, -1}, kAccents[i % 6]);
    k.Polygon({a, b, tip}, {0, 0, 1}, Shade(kAccents[i % 6], 0.85f));
  }
  return k.mesh;
}

// A parked car, its nose towards +z: a bevelled body, a glass cabin under a roof in the body's
// colour, four wheels and its lights.
eng::MeshData ParkedCar(uint32_t color) {
  MeshKit k;
  k.Box({0, 0.58f, 0}, {1.7f, 0.6f, 3.4f}, color, 0.12f);
  k.Box({0, 1.1f, -0.2f}, {1.46f, 0.46f, 1.8f}, kGlass, 0);
  k.Polygon({{-0.7f, 1.34f, -1.05f}, {0.7f, 1.34f, -1.05f}, {0.7f, 1.34f, 0.65f}, {-0.7f, 1.34f, 0.65f}}, {0, 1, 0},
            color);
  for (int i = 0; i < 4; ++i)
    k.Cylinder({i % 2 ? 0.78f : -0.78f, 0.32f, i < 2 ? 1.1f : -1.1f}, 0, 0.32f, 0.28f, 5, kDark);
  for (float x : {-0.55f, 0.55f}) {
    k.Polygon(
        {{x - 0.2f, 0.62f, 1.702f}, {x + 0.2f, 0.62f, 1.702f}, {x + 0.2f, 0.74f, 1.702f}, {x - 0.2f, 0.74f, 1.702f}},
        {0, 0, 1}, kBulb);
    k.Polygon({{x - 0.2f, 0.62f, -1.702f},
               {x + 0.2f, 0.62f, -1.702f},
               {x + 0.2f, 0.74f, -1.702f},
               {x - 0.2f, 0.74f, -1.702f}},
              {0, 0, -1}, kRed);
  }
  return k.mesh;
}

// The queue's rope from the origin along +x, `length` long, on the lane's open side (local -z;
// the ride's own fence is the other): three posts with a red rope sagging between them.
eng::MeshData QueueRopes(float length) {
  MeshKit k;
  const int posts = 3;
  std::vector<Vec3> rope;
  for (int i = 0; i < posts; ++i) {
    const float x = length * float(i) / float(posts - 1);
    k.Lathe({x, 0, 0}, 1, {{0, 0.06f}, {0.9f, 0.06f}, {1.0f, 0}}, 3, kMetal);
    if (i) rope.push_back(Vec3((rope.back().x + x) / 2, 0.66f, 0));
    rope.push_back({x, 0.86f, 0});
  }
  Ribbon(k, rope, 0.07f, Vec3(0, 1, 0), kRed);
  return k.mesh;
}

// A flat patch of ground about `radius` across: an irregular ring of points fanned round its
// centre, each point's distance varied by a small repeatable hash.
void Blob(MeshKit& k, Vec3 centre, Vec2 radius, int points, int seed, uint32_t color) {
  std::vector<Vec3> ring;
  for (int i = 0; i < points; ++i) {
    const float a = 2 * kPi * float(i) / float(points);
    const float wobble = 0.8f + 0.35f * float((i * 7 + seed * 13) % 5) / 4;
    ring.push_back(centre + Vec3(std::cos(a) * radius.x * wobble, 0, std::sin(a) * radius.y * wobble));
  }
  const uint32_t base = static_cast<uint32_t>(k.mesh.vertices.size());
  k.mesh.vertices.push_back({centre, {0, 1, 0}, Vec2(0), color});
  for (const Vec3& p : ring) k.mesh.vertices.push_back({p, {0, 1, 0}, Vec2(0), color});
  for (uint32_t i = 0; i < uint32_t(points); ++i)
    k.mesh.indices.insert(k.mesh.indices.end(), {base, base + 1 + (i + 1) % uint32_t(points), base + 1 + i});
}

eng::MeshData Patch(const std::string& kind) {
  MeshKit k;
  if (kind == "Gravel") {
    Blob(k, Vec3(0), {2.2f, 1.5f}, 10, 1, Hex("#d3cbbb"));
    for (int i = 0; i < 3; ++i)
      Blob(k, Vec3(-1.0f + 1.0f * float(i), 0.004f, 0.4f * float(i % 2) - 0.2f), {0.22f, 0.17f}, 4, i, Hex("#b9b0a0"));
  } else if (kind == "Sand") {
    Blob(k, Vec3(0), {1.8f, 1.3f}, 10, 2, Hex("#eedcae"));
    Blob(k, Vec3(0.4f, 0.004f, -0.2f), {0.9f, 0.6f}, 7, 5, Hex("#e4cf98"));
  } else if (kind == "Meadow") {
    Blob(k, Vec3(0), {2.4f, 1.7f}, 10, 3, Hex("#7fbf5c"));
    for (int i = 0; i < 4; ++i)
      Blob(k, Vec3(-1.2f + 0.8f * float(i), 0.004f, 0.5f * float(i % 2) - 0.25f), {0.14f, 0.14f}, 3, i,
           i % 2 ? Hex("#fff6d8") : Hex("#ffd0dc"));
  } else {  // "Stones": stepping stones across the lawn
    for (int i = 0; i < 4; ++i)
      Blob(k, Vec3(-1.5f + 1.0f * float(i), 0, 0.25f * float(i % 2)), {0.36f, 0.3f}, 5, i, Hex("#e6dccb"));
  }
  return k.mesh;
}

ModelDraft Single(eng::MeshData mesh) { return SingleBody(std::move(mesh), "Prop"); }

// "Models/Decor/FlowerBed30x14": a bed's size in tenths of a metre, as the park's generator names it.
std::string FlowerBedModel(double width, double depth) {
  char name[64];
  std::snprintf(name, sizeof name, "Models/Decor/FlowerBed%dx%d", int(std::lround(width * 10)),
                int(std::lround(depth * 10)));
  return name;
}

}  // namespace

void AddDecor(Catalogue& c) {
  c.push_back({"Models/Decor/EntranceArch", Single(EntranceArch())});
  c.push_back({"Models/Decor/Fountain", Single(Fountain())});
  const struct {
    float w, d;
  } beds[] = {{2.4f, 1.2f}, {3.0f, 1.2f}, {3.0f, 1.4f}, {3.2f, 1.2f}, {4.0f, 1.2f}, {2.4f, 2.4f}};
  int seed = 0;
  for (const auto& b : beds) c.push_back({FlowerBedModel(b.w, b.d), Single(FlowerBed(b.w, b.d, seed++))});
  const std::pair<const char*, uint32_t> flags[] = {{"Red", kRed},       {"Yellow", kYellow}, {"Blue", kBlue},
                                                    {"Purple", kPurple}, {"Green", kGreen},   {"Orange", kOrange}};
  for (const auto& [name, colour] : flags) c.push_back({std::string("Models/Decor/Flag") + name, Single(Flag(colour))});
  const std::pair<const char*, uint32_t> cars[] = {
      {"Blue", Hex("#6bb7f2")}, {"Red", kRed}, {"Yellow", Hex("#f2d16b")}, {"White", kWhite}};
  for (const auto& [name, colour] : cars)
    c.push_back({std::string("Models/Decor/Car") + name, Single(ParkedCar(colour))});
  c.push_back({"Models/Decor/Bunting", Single(Bunting())});
  c.push_back({"Models/Decor/QueueRopes", Single(QueueRopes(4.8f))});
  for (const char* kind : {"Gravel", "Sand", "Meadow", "Stones"})
    c.push_back({std::string("Models/Decor/Patch") + kind, Single(Patch(kind))});
}

}  // namespace modelgen
