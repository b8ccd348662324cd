/*
 * Builds trees, benches, fences and other park furniture as small node trees that are returned by
 * value, ready to hang into a larger tree. A root takes its place, an Obstacle box that visitors
 * walk round, a Solid collider where one is wanted, and a model path. Where both boxes are given
 * sizes, the Obstacle is the wider one and leaves a margin.
 */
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
  // Only the child is scaled, taking the model as 4 high: h = 6 gives 1.5 on all axes, while the
  // root's trunk boxes keep their size.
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

// "Models/Decor/FlowerBed30x14": each size of bed is a model of its own, so blooms keep their shape.
ParkNode FlowerBed(std::string name, V3 at, double w, double d) {
  ParkNode f(std::move(name));
  f.At(at).Obstacle({w, 0.6, d}, {0, 0.3, 0});
  f.Model("Models/Decor/FlowerBed" + std::to_string(std::lround(w * 10)) + "x" + std::to_string(std::lround(d * 10)));
  return f;
}

ParkNode Fountain(std::string name, V3 at) {
  ParkNode f(std::move(name));
  f.At(at).Obstacle({4.4, 1, 4.4}, {0, 0.5, 0}).Solid({3.6, 1, 3.6}, {0, 0.5, 0}).Model("Models/Decor/Fountain");
  return f;
}

ParkNode FenceRun(std::string name, V3 a, V3 b, double h) {
  const double dx = b.x - a.x, dz = b.z - a.z, len = std::sqrt(dx * dx + dz * dz);
  ParkNode f(std::move(name));
  // The angle is measured from +z towards +x, so a run along +x gets a yaw of 90. The heights of a
  // and b are ignored.
  f.At({(a.x + b.x) / 2, 0, (a.z + b.z) / 2}).Yaw(Deg(std::atan2(dx, dz)));
  // Local +z runs along the fence: panels 4 long, stretched a little so that they fill the run.
  f.Solid({0.3, h + 0.2, len}, {0, (h + 0.2) / 2, 0}).Obstacle();
  // A run of 10 gives lround(2.5) = 3 panels, centred at -3.33, 0 and 3.33, each scaled to 10 / 12
  // = 0.83. Runs under 2 round to zero and still get one panel.
  const int panels = std::max(1, static_cast<int>(std::lround(len / 4)));
  for (int i = 0; i < panels; ++i)
    f.Add("Panel" + std::to_string(i))
        .At({0, 0, -len / 2 + len * (i + 0.5) / panels})
        .Scale({1, h, len / (4.0 * panels)})
        .Model("Models/Park/FencePanel");
  return f;
}

ParkNode Patch(std::string name, const char* material, double x0, double z0, double x1, double z1, double lift) {
  // The box is 0.02 thick and centred 0.01 below lift, so its top lies at lift; fabs lets the
  // corners come in either order.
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
  // The node itself is scaled to the block, so a unit collider fills it; giving `size` here too
  // would apply it twice.
  b.At(at).Scale(size).Obstacle().Solid({1, 1, 1});
  return b;
}
}  // namespace

ParkNode GateFrame(const char* colour, double width) {
  ParkNode g("Frame");
  // Hue drops the first four characters unchecked, and a colour shorter than that makes substr
  // throw.
  g.Scale({width / 2.0, 1, 1}).Model("Models/Park/Gate" + Hue(colour));
  // The scale of width / 2 also stretches the posts, so their offset and thickness are divided by
  // it. For width 3 they stand at 1.1 * 1.5 = 1.65 and are 0.2 * 1.5 = 0.3 thick, which leaves
  // exactly 3 between them.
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

ParkNode QueueRopes() {
  ParkNode q("Ropes");
  q.Model("Models/Decor/QueueRopes");
  return q;
}

ParkNode ParkedCar(std::string name, V3 at, double yaw, const char* colour) {
  ParkNode car(std::move(name));
  car.At(at).Yaw(yaw).Obstacle({2, 1.4, 3.8}, {0, 0.7, 0}).Solid({1.8, 1.4, 3.6}, {0, 0.7, 0});
  // The colour is appended as it is, without the "Ride" prefix that Flag and GateFrame expect.
  car.Model(std::string("Models/Decor/Car") + colour);
  return car;
}

ParkNode Flag(std::string name, V3 at, const char* colour) {
  ParkNode pole(std::move(name));
  pole.At(at).Obstacle({0.4, 3, 0.4}, {0, 1.5, 0}).Model("Models/Decor/Flag" + Hue(colour));
  return pole;
}

ParkNode GroundPatch(std::string name, const char* kind, V3 at, double yaw, double scale) {
  ParkNode p(std::move(name));
  p.At(at).Yaw(yaw).Scale({scale, 1, scale}).Model(std::string("Models/Decor/Patch") + kind);
  return p;
}

}  // namespace parkgen
