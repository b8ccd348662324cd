/*
 * Builds a ride as two matching halves: a node tree copied from the ride's model draft, and a JSON
 * controller that moves parts of it. Begin lays out both, then the ride's function hangs colliders
 * on named nodes and pushes layers whose props name the moving parts. The names have to match the
 * draft: a wrong one throws when looked up through Begun, but in a layer it is plain text that is
 * not checked here.
 */
#include "app/parkgen/RideModels.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "app/modelgen/Rides.h"
#include "platform/anim/AnimClips.h"

namespace parkgen {

namespace {

std::string N(const char* base, int i) { return base + std::to_string(i); }

// One looping state on its own layer moving `props` with `clip`.
Json Layer(const std::string& name, const char* clip, double length, const std::vector<std::string>& props,
           Json shape = Json::object()) {
  Json state = {{"name", name}, {"clip", clip}, {"length", length}, {"props", props}};
  // Shape entries are copied last, so they extend the state and would replace a base key such as
  // "length".
  for (auto it = shape.begin(); it != shape.end(); ++it) state[it.key()] = it.value();
  return {{"name", name}, {"states", Json::array({state})}};
}

// The ride's object draws its model and mirrors the model's node tree, so the animator, the
// seats and the colliders find the parts by name where the model has them.
struct Begun {
  RideModel m;
  // Points into the tree of m.ride, without the root itself, and holds good only while those nodes
  // stay where they are. For a repeated name the last node wins.
  std::map<std::string, ParkNode*> nodes;
  ParkNode& operator[](const std::string& name) { return *nodes.at(name); }
};

Begun Begin(const std::string& name) {
  Begun b;
  b.m.ride.Component({{"type", "Model"}, {"_path", modelgen::RideModelPath(name)}});
  b.m.ride.Component({{"type", "Animator"}, {"controller", RideController(name)}});
  b.m.controller = {{"layers", Json::array()}};
  const eng::ModelDraft draft = modelgen::RideDraft(name);
  std::vector<ParkNode*> made;
  for (const eng::ModelDraft::Node& n : draft.nodes) {
    // A negative parent means the root. Any other parent must come earlier in the draft, as `made`
    // holds only the nodes built so far, in draft order.
    ParkNode& parent = n.parent < 0 ? b.m.ride : *made[size_t(n.parent)];
    ParkNode& node = parent.Add(n.name);
    node.At({n.position.x, n.position.y, n.position.z});
    const eng::Vec3 e = eng::EulerAngles(n.rotation);
    node.Turn({e.x, e.y, e.z});
    made.push_back(&node);
    b.nodes[n.name] = &node;  // names are unique but for the seats' parents' own names
    if (n.name.rfind("Seat", 0) == 0) ++b.m.seats;
  }
  return b;
}

}  // namespace

std::string RideController(const std::string& ride) { return "Animators/Ride_" + ride; }

RideModel Carousel() {
  Begun b = Begin("Carousel");
  b["Base"].Solid({6.6, 1.2, 6.6}, {0, 0.6, 0});
  b.m.controller["layers"].push_back(Layer("Turn", "spin", 9, {"Rotor"}));
  // Every other horse rises while its neighbours sink.
  std::vector<std::string> even, odd;
  for (int i = 0; i < 8; ++i) (i % 2 ? odd : even).push_back(N("Horse", i));
  b.m.controller["layers"].push_back(Layer("BobEven", "bob", 2.25, even, {{"amplitude", 0.25}}));
  // Phase 0.5 shifts the odd horses by half of the 2.25 period; four such periods fit one turn of
  // 9.
  b.m.controller["layers"].push_back(Layer("BobOdd", "bob", 2.25, odd, {{"amplitude", 0.25}, {"phase", 0.5}}));
  return b.m;
}

RideModel Teacups() {
  Begun b = Begin("Teacups");
  b["Base"].Solid({7.4, 1.0, 7.4}, {0, 0.5, 0});
  std::vector<std::string> cups;
  for (int i = 0; i < 4; ++i) cups.push_back(N("Cup", i));
  b.m.controller["layers"].push_back(Layer("Plate", "spin", 12, {"Plate"}));
  // -1080 is three turns of 360, run backwards in the time the plate's layer takes for one cycle.
  b.m.controller["layers"].push_back(Layer("Cups", "spin", 12, cups, {{"amplitude", -1080}}));
  return b.m;
}

RideModel Swings() {
  Begun b = Begin("Swings");
  b["Base"].Solid({2.8, 6.4, 2.8}, {0, 3.2, 0});
  std::vector<std::string> chains;
  for (int i = 0; i < 10; ++i) chains.push_back(N("Chain", i));
  b.m.controller["layers"].push_back(Layer("Turn", "spin", 6, {"Top"}));
  b.m.controller["layers"].push_back(Layer("Sway", "swing", 3, chains, {{"axis", "x"}, {"amplitude", 7}}));
  return b.m;
}

RideModel BumperCars() {
  Begun b = Begin("BumperCars");
  // The rink's four low walls keep the visitors out.
  const double e = 4.8;
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 1 lie along x at z = -4.8 and 4.8, sides 2 and 3 along z at the same two values
    // of x. The extra 0.3 in length closes the corners.
    const bool alongX = side < 2;
    const double off = side % 2 ? e : -e;
    ParkNode& wall = b["Base"].Add(N("Wall", side));
    wall.At(alongX ? V3{0, 0.4, off} : V3{off, 0.4, 0});
    wall.Solid(alongX ? V3{2 * e + 0.3, 1.375, 0.3} : V3{0.3, 1.375, 2 * e + 0.3}, {0, 0.33, 0});
  }
  // Phases a third apart space the three cars by 3 in a cycle of 9 on one shared path.
  for (int i = 0; i < 3; ++i)
    b.m.controller["layers"].push_back(
        Layer(N("Car", i), "figure8", 9, {N("Car", i)}, {{"size", {2.9, 2.2}}, {"phase", i / 3.0}}));
  b.m.controller["layers"].push_back(Layer("Car3", "orbit", 7, {"Car3"}, {{"size", {3.7, 3.7}}}));
  return b.m;
}

RideModel FerrisWheel() {
  Begun b = Begin("FerrisWheel");
  b["Base"].Solid({3.2, 1.0, 8.0}, {0, 0.5, 0});
  std::vector<std::string> cabins;
  for (int i = 0; i < 8; ++i) cabins.push_back(N("Cabin", i));
  b.m.controller["layers"].push_back(Layer("Wheel", "spin", 16, {"Wheel"}, {{"axis", "x"}}));
  // A full turn against the wheel in the same 16 keeps the cabins level, so the two lengths must
  // change together.
  b.m.controller["layers"].push_back(Layer("Upright", "spin", 16, cabins, {{"axis", "x"}, {"amplitude", -360}}));
  return b.m;
}

RideModel Coaster() {
  Begun b = Begin("Coaster");
  b["Base"].Solid({9.6, 2.0, 7.4}, {0, 1.0, 0});
  const eng::ClipShape& s = modelgen::CoasterPath();
  // Neighbouring cars are 0.045 of the loop apart, about 0.3 of its 7. Size and amplitude come
  // from CoasterPath, so the cars keep to the path modelgen defines.
  for (int i = 0; i < 3; ++i)
    b.m.controller["layers"].push_back(
        Layer(N("Car", i), "orbit", 7, {N("Car", i)},
              {{"size", {s.size.x, s.size.y}}, {"amplitude", s.amplitude}, {"phase", -0.045 * i}}));
  return b.m;
}

RideModel RideModelOf(const std::string& name) {
  // In the order of modelgen::RideNames(); an unknown name is the last ride.
  static constexpr RideModel (*kModels[])() = {Carousel, Teacups, Swings, BumperCars, FerrisWheel, Coaster};
  // The cap turns an index past the table into 5, so the lookup stays in bounds.
  return kModels[std::min(modelgen::RideIndex(name), std::size(kModels) - 1)]();
}

}  // namespace parkgen
