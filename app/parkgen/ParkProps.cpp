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
  t.Add("Look").Scale({h / 4, h / 4, h / 4}).Model(pine ? "Models/Park/Pine" : "Models/Park/Tree");
  return t;
}

ParkNode Bench(std::string name, V3 at, double yaw) {
  ParkNode b(std::move(name));
  b.At(at).Yaw(yaw).Obstacle({1.8, 1, 0.8}, {0, 0.5, 0}).Model("Models/Park/Bench");
  return b;
}

ParkNode Lamp(std::string name, V3 at) {
  ParkNode l(std::move(name));
  l.At(at).Obstacle({0.5, 3, 0.5}, {0, 1.5, 0}).Solid({0.3, 3, 0.3}, {0, 1.5, 0}).Model("Models/Park/Lamp");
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
  // Local +z runs along the fence: panels 4 long, stretched a little so that they fill the run.
  f.Solid({0.3, h + 0.2, len}, {0, (h + 0.2) / 2, 0}).Obstacle();
  const int panels = std::max(1, static_cast<int>(std::lround(len / 4)));
  for (int i = 0; i < panels; ++i)
    f.Add("Panel" + std::to_string(i))
        .At({0, 0, -len / 2 + len * (i + 0.5) / panels})
        .Scale({1, h, len / (4.0 * panels)})
        .Model("Models/Park/FencePanel");
  return f;
}

ParkNode Patch(std::string name, const char* material, double x0, double z0, double x1, double z1, double lift) {
  return Piece(std::move(name), "box", material, {(x0 + x1) / 2, lift - 0.01, (z0 + z1) / 2},
               {std::fabs(x1 - x0), 0.02, std::fabs(z1 - z0)});
}

ParkNode Spot(std::string name, double s, const char* fill) {
  ParkNode n(std::move(name));
  n.Scale({s / 2.6, 1, s / 2.6})
      .Model(std::strcmp(fill, "StaffFill") == 0 ? "Models/Park/SpotStaff" : "Models/Park/SpotRide");
  return n;
}

namespace {
// "RideRed" → "Red": the gate and kiosk models come in the rides' colours.
std::string Hue(const char* colour) { return std::string(colour).substr(std::strlen("Ride")); }

// A collider block of `size` (the kiosk's walls, the gate's posts) that visitors walk round.
ParkNode Block(std::string name, V3 at, V3 size) {
  ParkNode b(std::move(name));
  b.At(at).Scale(size).Obstacle().Solid({1, 1, 1});
  return b;
}
}  // namespace

ParkNode GateFrame(const char* colour, double width) {
  ParkNode g("Frame");
  g.Scale({width / 2.0, 1, 1}).Model("Models/Park/Gate" + Hue(colour));
  const double x = (width / 2 + 0.15) * 2.0 / width;  // in the frame's own (scaled) space
  g.Add(Block("PostL", {-x, 1.3, 0}, {0.3 * 2.0 / width, 2.6, 0.3}));
  g.Add(Block("PostR", {x, 1.3, 0}, {0.3 * 2.0 / width, 2.6, 0.3}));
  return g;
}

ParkNode Booth(const char* colour) {
  ParkNode b("Booth");
  b.Model("Models/Park/Booth" + Hue(colour));
  b.Add(Block("Counter", {0.7, 0.5, 0}, {0.3, 1.0, 1.4}));
  b.Add(Block("Back", {0, 1.1, 0.72}, {1.5, 2.2, 0.12}));
  return b;
}

ParkNode HubMat(double w, double d) {
  ParkNode m("Mat");
  m.Obstacle({w, 0.3, d}, {0, 0.15, 0});
  m.Add("Look").Scale({w, 1, d}).Model("Models/Park/HubMat");
  return m;
}

ParkNode QueueRopes(double length) {
  ParkNode q("Ropes");
  const int posts = static_cast<int>(length / 1.2) + 1;
  for (int side = 0; side < 2; ++side) {
    const double z = side ? 0.6 : -0.6;
    for (int i = 0; i < posts; ++i) {
      const double x = 0.6 + 1.2 * i;
      q.Add(Piece("Post" + std::to_string(side) + std::to_string(i), "cylinder", "RideMetal", {x, 0.45, z},
                  {0.1, 0.9, 0.1}));
    }
    q.Add(Piece("Rope" + std::to_string(side), "box", "RideRed", {0.6 + 0.6 * (posts - 1), 0.8, z},
                {1.2 * (posts - 1), 0.06, 0.06}));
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
        row.Add(Piece(std::move(name), "box", material, {cx, cy, 0}, {px * (end - c), px, px * 0.5}));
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
