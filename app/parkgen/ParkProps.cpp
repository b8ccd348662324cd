#include "app/parkgen/ParkProps.h"

#include <cmath>
#include <cstring>

namespace parkgen {

namespace {
constexpr double kPi = 3.14159265358979;
double Deg(double rad) { return rad * 180 / kPi; }
}  // namespace

ParkNode Tree(std::string name, V3 at, double h, bool pine) {
  ParkNode t(std::move(name));
  t.At(at).Obstacle({0.9, 2, 0.9}, {0, 1, 0}).Solid({0.6, 2, 0.6}, {0, 1, 0});
  t.Add(Piece("Trunk", "cylinder", "TreeTrunk", {0, 0.3 * h, 0}, {0.35 * h / 3, 0.6 * h, 0.35 * h / 3}));
  if (pine) {
    t.Add(Piece("Crown", "cone", "TreeLeaf", {0, 0.6 * h, 0}, {0.55 * h, 0.55 * h, 0.55 * h}));
    t.Add(Piece("Top", "cone", "TreeLeafLight", {0, 0.88 * h, 0}, {0.38 * h, 0.4 * h, 0.38 * h}));
  } else {
    t.Add(Piece("Crown", "sphere", "TreeLeaf", {0, 0.72 * h, 0}, {0.62 * h, 0.56 * h, 0.62 * h}));
    t.Add(Piece("Tuft", "sphere", "TreeLeafLight", {0.1 * h, 0.9 * h, -0.08 * h}, {0.34 * h, 0.3 * h, 0.34 * h}));
  }
  return t;
}

ParkNode Bench(std::string name, V3 at, double yaw) {
  ParkNode b(std::move(name));
  b.At(at).Yaw(yaw).Obstacle({1.8, 1, 0.8}, {0, 0.5, 0});
  b.Add(Piece("Seat", "box", "Wood", {0, 0.45, 0}, {1.6, 0.1, 0.5}));
  b.Add(Piece("Back", "box", "Wood", {0, 0.8, 0.22}, {1.6, 0.4, 0.08}));
  b.Add(Piece("LegL", "box", "LampPole", {-0.65, 0.22, 0}, {0.1, 0.44, 0.45}));
  b.Add(Piece("LegR", "box", "LampPole", {0.65, 0.22, 0}, {0.1, 0.44, 0.45}));
  return b;
}

ParkNode Lamp(std::string name, V3 at) {
  ParkNode l(std::move(name));
  l.At(at).Obstacle({0.5, 3, 0.5}, {0, 1.5, 0}).Solid({0.3, 3, 0.3}, {0, 1.5, 0});
  l.Add(Piece("Foot", "cylinder", "LampPole", {0, 0.1, 0}, {0.45, 0.2, 0.45}));
  l.Add(Piece("Pole", "cylinder", "LampPole", {0, 1.5, 0}, {0.14, 3, 0.14}));
  l.Add(Piece("Globe", "sphere", "LampGlobe", {0, 3.15, 0}, {0.55, 0.55, 0.55}));
  l.Add(Piece("Cap", "cone", "LampPole", {0, 3.5, 0}, {0.45, 0.25, 0.45}));
  return l;
}

ParkNode FlowerBed(std::string name, V3 at, double w, double d, int seed) {
  static const char* kBlooms[] = {"RideRed", "RideYellow", "RidePink", "RideWhite", "RideOrange"};
  ParkNode f(std::move(name));
  f.At(at).Obstacle({w, 0.6, d}, {0, 0.3, 0});
  f.Add(Piece("Rim", "box", "Stone", {0, 0.12, 0}, {w, 0.24, d}));
  f.Add(Piece("Soil", "box", "Soil", {0, 0.2, 0}, {w - 0.3, 0.1, d - 0.3}));
  const int cols = std::max(2, static_cast<int>(w / 0.7)), rows = std::max(1, static_cast<int>(d / 0.7));
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const double x = -w / 2 + 0.45 + (w - 0.9) * (cols == 1 ? 0.5 : c / double(cols - 1));
      const double z = -d / 2 + 0.45 + (d - 0.9) * (rows == 1 ? 0.5 : r / double(rows - 1));
      const char* mat = kBlooms[(r * 3 + c + seed) % 5];
      f.Add(Piece("Bloom" + std::to_string(r * cols + c), "sphere", mat, {x, 0.36, z}, {0.38, 0.3, 0.38}));
    }
  return f;
}

ParkNode Fountain(std::string name, V3 at) {
  ParkNode f(std::move(name));
  f.At(at).Obstacle({4.4, 1, 4.4}, {0, 0.5, 0}).Solid({3.6, 1, 3.6}, {0, 0.5, 0});
  f.Add(Piece("Basin", "cylinder", "Stone", {0, 0.3, 0}, {4.4, 0.6, 4.4}));
  f.Add(Piece("Water", "cylinder", "Water", {0, 0.6, 0}, {3.9, 0.1, 3.9}));
  f.Add(Piece("Column", "cylinder", "Stone", {0, 1.1, 0}, {0.5, 1.4, 0.5}));
  f.Add(Piece("Bowl", "cylinder", "Stone", {0, 1.8, 0}, {1.6, 0.2, 1.6}));
  f.Add(Piece("Spout", "sphere", "Water", {0, 2.2, 0}, {0.7, 0.9, 0.7}));
  return f;
}

ParkNode FenceRun(std::string name, V3 a, V3 b, double h) {
  const double dx = b.x - a.x, dz = b.z - a.z, len = std::sqrt(dx * dx + dz * dz);
  ParkNode f(std::move(name));
  f.At({(a.x + b.x) / 2, 0, (a.z + b.z) / 2}).Yaw(Deg(std::atan2(dx, dz)));
  // Local +z runs along the fence.
  f.Solid({0.3, h + 0.2, len}, {0, (h + 0.2) / 2, 0}).Obstacle();
  f.Add(Piece("RailLow", "box", "ParkFenceRail", {0, 0.3 * h, 0}, {0.08, 0.1, len}));
  f.Add(Piece("RailHigh", "box", "ParkFenceRail", {0, 0.75 * h, 0}, {0.08, 0.1, len}));
  const int posts = std::max(2, static_cast<int>(len / 1.8) + 1);
  for (int i = 0; i < posts; ++i) {
    const double z = -len / 2 + len * i / (posts - 1);
    f.Add(Piece("Post" + std::to_string(i), "box", "ParkFence", {0, h / 2, z}, {0.16, h, 0.16}));
  }
  return f;
}

ParkNode Patch(std::string name, const char* material, double x0, double z0, double x1, double z1, double lift) {
  return Piece(std::move(name), "box", material, {(x0 + x1) / 2, lift - 0.01, (z0 + z1) / 2},
               {std::fabs(x1 - x0), 0.02, std::fabs(z1 - z0)});
}

ParkNode Spot(std::string name, double s, const char* fill) {
  ParkNode n(std::move(name));
  n.Add(Piece("Fill", "box", fill, {0, 0.03, 0}, {s - 0.2, 0.02, s - 0.2}));
  const double e = s / 2 - 0.1;
  n.Add(Piece("EdgeN", "box", "SpotFrame", {0, 0.04, e}, {s, 0.03, 0.2}));
  n.Add(Piece("EdgeS", "box", "SpotFrame", {0, 0.04, -e}, {s, 0.03, 0.2}));
  n.Add(Piece("EdgeE", "box", "SpotFrame", {e, 0.04, 0}, {0.2, 0.03, s}));
  n.Add(Piece("EdgeW", "box", "SpotFrame", {-e, 0.04, 0}, {0.2, 0.03, s}));
  return n;
}

ParkNode GateFrame(const char* colour, double width) {
  ParkNode g("Frame");
  const double x = width / 2 + 0.15;
  for (int side = 0; side < 2; ++side) {
    const double sx = side ? x : -x;
    ParkNode& post = g.Add(Piece(side ? "PostR" : "PostL", "box", colour, {sx, 1.3, 0}, {0.3, 2.6, 0.3}));
    post.Obstacle().Solid({1, 1, 1});
  }
  g.Add(Piece("Header", "box", colour, {0, 2.75, 0}, {width + 0.9, 0.45, 0.4}));
  g.Add(Piece("Panel", "box", "SignPanel", {0, 2.75, -0.21}, {width + 0.3, 0.3, 0.04}));
  for (int i = 0; i < 5; ++i)
    g.Add(Piece("Bulb" + std::to_string(i), "sphere", "Bulb", {-width / 2 - 0.2 + (width + 0.4) * i / 4, 3.04, 0}, {0.16, 0.16, 0.16}));
  return g;
}

ParkNode Booth(const char* colour) {
  ParkNode b("Booth");
  b.Add(Piece("Counter", "box", colour, {0.7, 0.5, 0}, {0.3, 1.0, 1.4})).Obstacle().Solid({1, 1, 1});
  b.Add(Piece("Stripe", "box", "RideWhite", {0.71, 0.7, 0}, {0.32, 0.16, 1.42}));
  b.Add(Piece("Back", "box", colour, {0, 1.1, 0.72}, {1.5, 2.2, 0.12})).Obstacle().Solid({1, 1, 1});
  b.Add(Piece("PostA", "box", "RideWhite", {0.7, 1.6, -0.65}, {0.1, 1.2, 0.1}));
  b.Add(Piece("PostB", "box", "RideWhite", {0.7, 1.6, 0.65}, {0.1, 1.2, 0.1}));
  b.Add(Piece("Roof", "box", colour, {0.05, 2.3, 0}, {1.8, 0.16, 1.8}));
  b.Add(Piece("RoofStripe", "box", "RideWhite", {0.05, 2.42, 0}, {1.6, 0.08, 1.6}));
  ParkNode& chair = b.Add("Chair");
  chair.Add(Piece("Seat", "box", "Wood", {0, 0.45, 0}, {0.5, 0.08, 0.5}));
  chair.Add(Piece("Leg", "cylinder", "LampPole", {0, 0.22, 0}, {0.08, 0.44, 0.08}));
  chair.Add(Piece("Rest", "box", "Wood", {-0.22, 0.72, 0}, {0.06, 0.5, 0.5}));
  return b;
}

ParkNode HubMat(double w, double d) {
  ParkNode m("Mat");
  m.Obstacle({w, 0.3, d}, {0, 0.15, 0});
  m.Add(Piece("Base", "box", "HubMat", {0, 0.03, 0}, {w, 0.06, d}));
  m.Add(Piece("Rim", "box", "RideDark", {0, 0.015, 0}, {w + 0.14, 0.03, d + 0.14}));
  return m;
}

ParkNode QueueRopes(double length) {
  ParkNode q("Ropes");
  const int posts = static_cast<int>(length / 1.2) + 1;
  for (int side = 0; side < 2; ++side) {
    const double z = side ? 0.6 : -0.6;
    for (int i = 0; i < posts; ++i) {
      const double x = 0.6 + 1.2 * i;
      q.Add(Piece("Post" + std::to_string(side) + std::to_string(i), "cylinder", "RideMetal", {x, 0.45, z}, {0.1, 0.9, 0.1}));
    }
    q.Add(Piece("Rope" + std::to_string(side), "box", "RideRed", {0.6 + 0.6 * (posts - 1), 0.8, z}, {1.2 * (posts - 1), 0.06, 0.06}));
  }
  return q;
}

namespace {
// 3 × 5 block glyphs, top row first.
const char* Glyph(char c) {
  switch (c) {
    case 'A': return "010101111101101";
    case 'E': return "111100110100111";
    case 'F': return "111100110100100";
    case 'I': return "111010010010111";
    case 'R': return "110101110101101";
    case '&': return "010101010101011";
    default: return "000000000000000";
  }
}
}  // namespace

ParkNode Letters(const std::string& text, double px, const char* material) {
  ParkNode row("Letters");
  const double advance = 4 * px, width = advance * text.size() - px;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* g = Glyph(text[i]);
    const double x0 = -width / 2 + advance * i;
    for (int r = 0; r < 5; ++r) {
      int c = 0;
      while (c < 3) {  // one box per run of lit pixels in a row
        if (g[r * 3 + c] != '1') {
          ++c;
          continue;
        }
        int end = c;
        while (end < 3 && g[r * 3 + end] == '1') ++end;
        const double cx = x0 + px * (c + end) / 2.0, cy = px * (4 - r) + px / 2 - 2.5 * px;
        std::string name = "L";
        name.append(std::to_string(i)).append("_").append(std::to_string(r * 3 + c));
        row.Add(Piece(std::move(name), "box", material, {cx, cy, 0},
                      {px * (end - c), px, px * 0.5}));
        c = end;
      }
    }
  }
  return row;
}

ParkNode ParkedCar(std::string name, V3 at, double yaw, const char* colour) {
  ParkNode car(std::move(name));
  car.At(at).Yaw(yaw).Obstacle({2, 1.4, 3.8}, {0, 0.7, 0}).Solid({1.8, 1.4, 3.6}, {0, 0.7, 0});
  car.Add(Piece("Body", "box", colour, {0, 0.55, 0}, {1.7, 0.6, 3.4}));
  car.Add(Piece("Cabin", "box", colour, {0, 1.1, -0.2}, {1.5, 0.55, 1.8}));
  car.Add(Piece("Glass", "box", "RideBlue", {0, 1.12, -0.2}, {1.54, 0.36, 1.7}));
  for (int i = 0; i < 4; ++i)
    car.Add(Piece("Wheel" + std::to_string(i), "cylinder", "RideDark", {i % 2 ? 0.8 : -0.8, 0.32, i < 2 ? 1.1 : -1.1},
                  {0.64, 0.3, 0.64}, {0, 0, 90}));
  return car;
}

}  // namespace parkgen
