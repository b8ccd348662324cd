#include "app/parkgen/RideModels.h"

#include <cmath>

#include "platform/anim/AnimClips.h"

namespace parkgen {

namespace {

constexpr double kPi = 3.14159265358979;
double Rad(double deg) { return deg * kPi / 180; }
std::string N(const char* base, int i) { return base + std::to_string(i); }

const char* const kCycle[] = {"RideRed", "RideYellow", "RideBlue", "RideGreen", "RideOrange", "RidePink", "RidePurple", "RideWhite"};

// One looping state on its own layer moving `props` with `clip`.
Json Layer(const std::string& name, const char* clip, double length, const std::vector<std::string>& props, Json shape = Json::object()) {
  Json state = {{"name", name}, {"clip", clip}, {"length", length}, {"props", props}};
  for (auto it = shape.begin(); it != shape.end(); ++it) state[it.key()] = it.value();
  return {{"name", name}, {"states", Json::array({state})}};
}

RideModel Begin(const std::string& name) {
  RideModel m;
  m.ride.Component({{"type", "Animator"}, {"controller", RideController(name)}});
  m.controller = {{"layers", Json::array()}};
  return m;
}

ParkNode Seat(int i, V3 at, double yaw) {
  ParkNode s(N("Seat", i));
  s.At(at).Yaw(yaw);
  return s;
}

void Bulbs(ParkNode& parent, const std::string& prefix, int count, double radius, double y, double size) {
  for (int i = 0; i < count; ++i) {
    const double a = 2 * kPi * i / count;
    parent.Add(Piece(prefix + std::to_string(i), "sphere", "Bulb", {radius * std::sin(a), y, radius * std::cos(a)}, {size, size, size}));
  }
}

}  // namespace

std::string RideController(const std::string& ride) { return "Animators/Ride_" + ride; }

RideModel Carousel() {
  RideModel m = Begin("Carousel");
  ParkNode& base = m.ride.Add("Base");
  base.Solid({6.6, 1.2, 6.6}, {0, 0.6, 0});
  base.Add(Piece("Plinth", "cylinder", "RideWhite", {0, 0.22, 0}, {9.2, 0.45, 9.2}));
  base.Add(Piece("Skirt", "cylinder", "RideYellow", {0, 0.1, 0}, {9.5, 0.2, 9.5}));
  ParkNode& rotor = m.ride.Add("Rotor");
  rotor.At({0, 0.45, 0});
  rotor.Add(Piece("Deck", "cylinder", "RideRed", {0, 0.22, 0}, {8.6, 0.2, 8.6}));
  rotor.Add(Piece("Pole", "cylinder", "RideYellow", {0, 2.4, 0}, {1.0, 4.6, 1.0}));
  rotor.Add(Piece("Drum", "cylinder", "RideWhite", {0, 2.0, 0}, {1.6, 1.6, 1.6}));
  // A canopy narrower than the deck, so the horses show round it from above.
  rotor.Add(Piece("Rim", "cylinder", "RideYellow", {0, 4.45, 0}, {6.9, 0.5, 6.9}));
  rotor.Add(Piece("Roof", "cone", "RideRed", {0, 5.6, 0}, {6.9, 1.8, 6.9}));
  rotor.Add(Piece("RoofBand", "cone", "RideWhite", {0, 6.1, 0}, {3.2, 0.9, 3.2}));
  rotor.Add(Piece("Knob", "sphere", "RideYellow", {0, 6.7, 0}, {0.7, 0.7, 0.7}));
  rotor.Add(Piece("DeckRim", "cylinder", "RideYellow", {0, 0.12, 0}, {8.9, 0.16, 8.9}));
  Bulbs(rotor, "Bulb", 14, 3.5, 4.45, 0.22);
  Bulbs(rotor, "DeckBulb", 16, 4.4, 0.22, 0.18);
  static const char* kHorse[] = {"RideWhite", "RidePink", "RideBlue", "RideYellow"};
  for (int i = 0; i < 8; ++i) {
    const double a = Rad(45.0 * i), r = 3.3;
    ParkNode& horse = rotor.Add(N("Horse", i));
    horse.At({r * std::sin(a), 0, r * std::cos(a)}).Yaw(45.0 * i + 90);
    horse.Add(Piece("Pole", "cylinder", "RideYellow", {0, 2.2, 0}, {0.12, 4.0, 0.12}));
    const char* coat = kHorse[i % 4];
    horse.Add(Piece("Body", "box", coat, {0, 1.3, 0}, {0.45, 0.5, 1.1}));
    horse.Add(Piece("Neck", "box", coat, {0, 1.65, 0.45}, {0.3, 0.55, 0.3}, {-25, 0, 0}));
    horse.Add(Piece("Head", "box", coat, {0, 1.95, 0.68}, {0.3, 0.3, 0.55}));
    horse.Add(Piece("Mane", "box", "RideRed", {0, 1.9, 0.4}, {0.12, 0.4, 0.3}));
    horse.Add(Piece("Saddle", "box", "RideRed", {0, 1.57, -0.05}, {0.5, 0.08, 0.45}));
    for (int leg = 0; leg < 4; ++leg)
      horse.Add(Piece(N("Leg", leg), "box", coat, {leg % 2 ? 0.14 : -0.14, 0.85, leg < 2 ? 0.4 : -0.4}, {0.1, 0.5, 0.1}, {leg < 2 ? -30.0 : 30.0, 0, 0}));
    horse.Add(Seat(i, {0, 1.2, -0.05}, 0));
  }
  m.seats = 8;
  m.controller["layers"].push_back(Layer("Turn", "spin", 9, {"Rotor"}));
  // Every other horse rises while its neighbours sink.
  std::vector<std::string> even, odd;
  for (int i = 0; i < 8; ++i) (i % 2 ? odd : even).push_back(N("Horse", i));
  m.controller["layers"].push_back(Layer("BobEven", "bob", 2.25, even, {{"amplitude", 0.25}}));
  m.controller["layers"].push_back(Layer("BobOdd", "bob", 2.25, odd, {{"amplitude", 0.25}, {"phase", 0.5}}));
  return m;
}

RideModel Teacups() {
  RideModel m = Begin("Teacups");
  ParkNode& base = m.ride.Add("Base");
  base.Solid({7.4, 1.0, 7.4}, {0, 0.5, 0});
  base.Add(Piece("Plinth", "cylinder", "RidePurple", {0, 0.15, 0}, {9.8, 0.3, 9.8}));
  ParkNode& plate = m.ride.Add("Plate");
  plate.At({0, 0.3, 0});
  plate.Add(Piece("Disc", "cylinder", "RidePink", {0, 0.07, 0}, {9.2, 0.15, 9.2}));
  plate.Add(Piece("Inlay", "cylinder", "RideWhite", {0, 0.16, 0}, {7.6, 0.04, 7.6}));
  Bulbs(plate, "Bulb", 16, 4.45, 0.2, 0.2);
  plate.Add(Piece("Hub", "cylinder", "RideYellow", {0, 0.5, 0}, {1.6, 0.8, 1.6}));
  plate.Add(Piece("Teapot", "sphere", "RidePink", {0, 1.3, 0}, {1.3, 1.1, 1.3}));
  plate.Add(Piece("Lid", "cone", "RideYellow", {0, 2.0, 0}, {0.7, 0.5, 0.7}));
  static const char* kCup[] = {"RidePink", "RideBlue", "RideYellow", "RideGreen"};
  std::vector<std::string> cups;
  for (int i = 0; i < 4; ++i) {
    const double a = Rad(45 + 90.0 * i), r = 2.9;
    ParkNode& cup = plate.Add(N("Cup", i));
    cups.push_back(cup.name());
    cup.At({r * std::sin(a), 0.15, r * std::cos(a)});
    cup.Add(Piece("Foot", "cylinder", "RideWhite", {0, 0.1, 0}, {1.3, 0.2, 1.3}));
    cup.Add(Piece("Bowl", "cylinder", kCup[i], {0, 0.65, 0}, {2.3, 0.9, 2.3}));
    cup.Add(Piece("Lip", "cylinder", kCup[i], {0, 1.12, 0}, {2.45, 0.14, 2.45}));
    cup.Add(Piece("Inside", "cylinder", "RideWhite", {0, 1.16, 0}, {1.95, 0.05, 1.95}));
    cup.Add(Piece("Dots", "cylinder", "RideWhite", {0, 0.65, 0}, {2.32, 0.12, 2.32}));
    cup.Add(Piece("Handle", "torus", kCup[i], {1.25, 0.7, 0}, {0.9, 1.6, 0.9}, {0, 0, 90}));
    cup.Add(Piece("Wheel", "cylinder", "RideDark", {0, 1.3, 0}, {0.55, 0.1, 0.55}));
    cup.Add(Seat(2 * i, {0.5, 0.75, 0}, -90));
    cup.Add(Seat(2 * i + 1, {-0.5, 0.75, 0}, 90));
  }
  m.seats = 8;
  m.controller["layers"].push_back(Layer("Plate", "spin", 12, {"Plate"}));
  m.controller["layers"].push_back(Layer("Cups", "spin", 12, cups, {{"amplitude", -1080}}));
  return m;
}

RideModel Swings() {
  RideModel m = Begin("Swings");
  ParkNode& base = m.ride.Add("Base");
  base.Solid({2.8, 6.4, 2.8}, {0, 3.2, 0});
  base.Add(Piece("Plinth", "cylinder", "RideWhite", {0, 0.25, 0}, {3.6, 0.5, 3.6}));
  base.Add(Piece("Tower", "cylinder", "RideBlue", {0, 3.4, 0}, {1.0, 5.8, 1.0}));
  for (int i = 0; i < 3; ++i) base.Add(Piece(N("Band", i), "cylinder", "RideYellow", {0, 1.6 + 1.6 * i, 0}, {1.12, 0.25, 1.12}));
  ParkNode& top = m.ride.Add("Top");
  top.At({0, 6.3, 0});
  top.Add(Piece("Rim", "cylinder", "RideYellow", {0, 0, 0}, {8.4, 0.45, 8.4}));
  top.Add(Piece("Canopy", "cone", "RideBlue", {0, 0.95, 0}, {8.4, 1.6, 8.4}));
  top.Add(Piece("Crown", "cone", "RideWhite", {0, 1.5, 0}, {3.0, 0.8, 3.0}));
  top.Add(Piece("Ball", "sphere", "RideRed", {0, 2.05, 0}, {0.8, 0.8, 0.8}));
  Bulbs(top, "Bulb", 14, 4.22, 0, 0.22);
  std::vector<std::string> chains;
  for (int i = 0; i < 10; ++i) {
    const double a = 36.0 * i, r = 3.7;
    ParkNode& chain = top.Add(N("Chain", i));
    chains.push_back(chain.name());
    chain.At({r * std::sin(Rad(a)), -0.2, r * std::cos(Rad(a))}).Turn({-22, a, 0});
    chain.Add(Piece("RopeA", "box", "RideMetal", {0, -1.6, -0.22}, {0.05, 3.2, 0.05}));
    chain.Add(Piece("RopeB", "box", "RideMetal", {0, -1.6, 0.22}, {0.05, 3.2, 0.05}));
    chain.Add(Piece("Chair", "box", kCycle[i % 7], {0, -3.3, 0}, {0.62, 0.12, 0.62}));
    chain.Add(Piece("Back", "box", kCycle[i % 7], {-0.28, -3.05, 0}, {0.08, 0.45, 0.62}));
    chain.Add(Seat(i, {0, -3.7, 0}, 90));
  }
  m.seats = 10;
  m.controller["layers"].push_back(Layer("Turn", "spin", 6, {"Top"}));
  m.controller["layers"].push_back(Layer("Sway", "swing", 3, chains, {{"axis", "x"}, {"amplitude", 7}}));
  return m;
}

namespace {
ParkNode DodgemCar(int i, const char* colour) {
  ParkNode car(N("Car", i));
  car.At({0, 0.25, 0});
  car.Add(Piece("Bumper", "box", "RideDark", {0, 0.18, 0}, {1.8, 0.28, 2.2}));
  car.Add(Piece("Body", "box", colour, {0, 0.45, 0.05}, {1.5, 0.45, 1.9}));
  car.Add(Piece("Nose", "box", colour, {0, 0.55, 0.8}, {1.3, 0.3, 0.4}));
  car.Add(Piece("Back", "box", colour, {0, 0.85, -0.72}, {1.3, 0.55, 0.25}));
  car.Add(Piece("Pole", "cylinder", "RideMetal", {0, 1.9, -0.9}, {0.08, 2.4, 0.08}));
  car.Add(Piece("Spark", "sphere", "Bulb", {0, 3.1, -0.9}, {0.25, 0.25, 0.25}));
  car.Add(Seat(2 * i, {-0.33, 0.5, 0}, 0));
  car.Add(Seat(2 * i + 1, {0.33, 0.5, 0}, 0));
  return car;
}
}  // namespace

RideModel BumperCars() {
  RideModel m = Begin("BumperCars");
  ParkNode& base = m.ride.Add("Base");
  const double e = 4.8;
  base.Add(Piece("Floor", "box", "RideFloor", {0, 0.12, 0}, {2 * e + 0.3, 0.25, 2 * e + 0.3}));
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    const double off = side % 2 ? e : -e;
    ParkNode& wall = base.Add(Piece(N("Wall", side), "box", "RideOrange", alongX ? V3{0, 0.4, off} : V3{off, 0.4, 0},
                                    alongX ? V3{2 * e + 0.3, 0.55, 0.3} : V3{0.3, 0.55, 2 * e + 0.3}));
    wall.Solid({1, 2.5, 1}, {0, 0.6, 0});
  }
  for (int c = 0; c < 4; ++c) {
    const double x = c % 2 ? e : -e, z = c < 2 ? e : -e;
    base.Add(Piece(N("Post", c), "cylinder", "RideMetal", {x, 1.8, z}, {0.3, 3.6, 0.3}));
  }
  for (int side = 0; side < 4; ++side) {
    const bool alongX = side < 2;
    const double off = side % 2 ? e : -e;
    ParkNode& beam = base.Add(Piece(N("Beam", side), "box", "RideYellow", alongX ? V3{0, 3.65, off} : V3{off, 3.65, 0},
                                    alongX ? V3{2 * e + 0.3, 0.3, 0.3} : V3{0.3, 0.3, 2 * e + 0.3}));
    (void)beam;
    for (int b = 0; b < 6; ++b) {
      const double t = -e + 2 * e * (b + 0.5) / 6;
      base.Add(Piece(N(alongX ? "BulbX" : "BulbZ", side * 6 + b), "sphere", "Bulb", alongX ? V3{t, 3.85, off} : V3{off, 3.85, t}, {0.2, 0.2, 0.2}));
    }
  }
  static const char* kCar[] = {"RideRed", "RideBlue", "RideYellow", "RidePink"};
  for (int i = 0; i < 4; ++i) m.ride.Add(DodgemCar(i, kCar[i]));
  m.seats = 8;
  for (int i = 0; i < 3; ++i)
    m.controller["layers"].push_back(Layer(N("Car", i), "figure8", 9, {N("Car", i)}, {{"size", {2.9, 2.2}}, {"phase", i / 3.0}}));
  m.controller["layers"].push_back(Layer("Car3", "orbit", 7, {"Car3"}, {{"size", {3.7, 3.7}}}));
  return m;
}

RideModel FerrisWheel() {
  RideModel m = Begin("FerrisWheel");
  constexpr double kHub = 7.4, kRadius = 4.8;
  ParkNode& base = m.ride.Add("Base");
  base.Solid({3.2, 1.0, 8.0}, {0, 0.5, 0});
  base.Add(Piece("Deck", "box", "RideWhite", {0, 0.2, 0}, {3.2, 0.4, 8.6}));
  const double legTilt = std::atan2(3.4, kHub - 0.4) * 180 / kPi, legLen = std::hypot(3.4, kHub - 0.4);
  for (int i = 0; i < 4; ++i) {
    const double x = i % 2 ? 1.1 : -1.1, z = i < 2 ? 1.7 : -1.7;
    base.Add(Piece(N("Leg", i), "box", "RidePurple", {x, (kHub + 0.4) / 2, z}, {0.3, legLen, 0.3}, {i < 2 ? -legTilt : legTilt, 0, 0}));
  }
  base.Add(Piece("Axle", "cylinder", "RideMetal", {0, kHub, 0}, {0.6, 2.8, 0.6}, {0, 0, 90}));
  ParkNode& wheel = m.ride.Add("Wheel");
  wheel.At({0, kHub, 0});
  // Each rim is a ring of straight struts, thin however large the wheel.
  constexpr int kStruts = 16;
  const double strut = 2 * kRadius * std::sin(kPi / kStruts) + 0.05;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kStruts; ++i) {
      const double a = 2 * kPi * (i + 0.5) / kStruts;
      wheel.Add(Piece(N(side ? "RimR" : "RimL", i), "box", "RidePurple", {side ? 0.5 : -0.5, kRadius * std::cos(a), kRadius * std::sin(a)},
                      {0.24, 0.24, strut}, {a * 180 / kPi, 0, 0}));
    }
  wheel.Add(Piece("Hub", "cylinder", "RideYellow", {0, 0, 0}, {1.3, 1.4, 1.3}, {0, 0, 90}));
  for (int i = 0; i < 8; ++i)
    wheel.Add(Piece(N("Spoke", i), "box", "RideWhite", {0, 0, 0}, {0.08, 2 * kRadius, 0.08}, {22.5 * i, 0, 0}));
  for (int i = 0; i < 16; ++i) {
    const double a = 2 * kPi * i / 16;
    wheel.Add(Piece(N("Bulb", i), "sphere", "Bulb", {0, kRadius * std::cos(a), kRadius * std::sin(a)}, {0.28, 0.28, 0.28}));
  }
  std::vector<std::string> cabins;
  for (int i = 0; i < 8; ++i) {
    const double a = 2 * kPi * i / 8;
    ParkNode& cabin = wheel.Add(N("Cabin", i));
    cabins.push_back(cabin.name());
    cabin.At({0, kRadius * std::cos(a), kRadius * std::sin(a)});
    const char* colour = kCycle[i % 7];
    cabin.Add(Piece("Hanger", "box", "RideMetal", {0, -0.3, 0}, {0.1, 0.6, 0.1}));
    cabin.Add(Piece("Roof", "box", colour, {0, -0.6, 0}, {1.7, 0.25, 1.6}));
    cabin.Add(Piece("RoofTop", "box", "RideWhite", {0, -0.45, 0}, {1.1, 0.12, 1.0}));
    cabin.Add(Piece("PostA", "box", "RideWhite", {0, -1.05, 0.65}, {0.1, 0.8, 0.1}));
    cabin.Add(Piece("PostB", "box", "RideWhite", {0, -1.05, -0.65}, {0.1, 0.8, 0.1}));
    cabin.Add(Piece("Tub", "box", colour, {0, -1.7, 0}, {1.5, 0.6, 1.4}));
    cabin.Add(Piece("Bulb", "sphere", "Bulb", {0, -0.3, 0}, {0.22, 0.22, 0.22}));
    cabin.Add(Seat(i, {0, -1.85, 0}, -90));
  }
  m.seats = 8;
  m.controller["layers"].push_back(Layer("Wheel", "spin", 16, {"Wheel"}, {{"axis", "x"}}));
  m.controller["layers"].push_back(Layer("Upright", "spin", 16, cabins, {{"axis", "x"}, {"amplitude", -360}}));
  return m;
}

namespace {
// The coaster's loop: the same path its cars follow, from the animator's own clip.
constexpr double kTrackY = 0.9;
const eng::ClipShape& CoasterPath() {
  static const eng::ClipShape shape = [] {
    eng::ClipShape s;
    s.amplitude = 2.6f;
    s.size = {4.3f, 3.2f};
    return s;
  }();
  return shape;
}

ParkNode Track() {
  ParkNode track("Track");
  constexpr int kPieces = 40;
  eng::Pose a, b;
  for (int i = 0; i < kPieces; ++i) {
    eng::SampleClip(eng::ClipKind::Orbit, static_cast<float>(i) / kPieces, a, CoasterPath());
    eng::SampleClip(eng::ClipKind::Orbit, static_cast<float>(i + 1) / kPieces, b, CoasterPath());
    const eng::Vec3 p = a[static_cast<size_t>(eng::Bone::Prop)].position, q = b[static_cast<size_t>(eng::Bone::Prop)].position;
    const eng::Vec3 mid = 0.5f * (p + q), d = q - p;
    const double flat = std::hypot(d.x, d.z), len = std::hypot(flat, static_cast<double>(d.y));
    const double yaw = std::atan2(d.x, d.z) * 180 / kPi, pitch = -std::atan2(d.y, flat) * 180 / kPi;
    ParkNode& piece = track.Add(N("Piece", i));
    piece.At({mid.x, kTrackY + mid.y, mid.z}).Turn({pitch, yaw, 0});
    piece.Add(Piece("Tie", "box", "RideOrange", {0, 0, 0}, {1.0, 0.1, len + 0.05}));
    piece.Add(Piece("RailL", "box", "RideRed", {-0.45, 0.1, 0}, {0.1, 0.14, len + 0.05}));
    piece.Add(Piece("RailR", "box", "RideRed", {0.45, 0.1, 0}, {0.1, 0.14, len + 0.05}));
    if (i % 2 == 0) {
      const double h = kTrackY + mid.y;
      track.Add(Piece(N("Prop", i), "cylinder", "RideMetal", {mid.x, h / 2, mid.z}, {0.16, h, 0.16}));
    }
  }
  return track;
}

ParkNode CoasterCar(int i, const char* colour) {
  ParkNode car(N("Car", i));
  car.At({0, kTrackY + 0.15, 0});
  car.Add(Piece("Body", "box", colour, {0, 0.3, 0}, {1.0, 0.45, 1.2}));
  car.Add(Piece("Nose", "box", "RideYellow", {0, 0.35, 0.7}, {0.9, 0.35, 0.3}));
  car.Add(Piece("Wheels", "box", "RideDark", {0, 0.05, 0}, {1.1, 0.15, 0.9}));
  car.Add(Seat(2 * i, {-0.22, 0.3, -0.1}, 0));
  car.Add(Seat(2 * i + 1, {0.22, 0.3, -0.1}, 0));
  return car;
}
}  // namespace

RideModel Coaster() {
  RideModel m = Begin("Coaster");
  ParkNode& base = m.ride.Add("Base");
  base.Solid({9.6, 2.0, 7.4}, {0, 1.0, 0});
  base.Add(Track());
  base.Add(Piece("Station", "box", "RideWhite", {0, 0.25, 4.3}, {2.6, 0.5, 1.2}));
  base.Add(Piece("StationRoof", "box", "RideOrange", {0, 2.6, 4.3}, {2.8, 0.2, 1.4}));
  base.Add(Piece("StationPostA", "box", "RideWhite", {-1.2, 1.5, 4.8}, {0.12, 2.1, 0.12}));
  base.Add(Piece("StationPostB", "box", "RideWhite", {1.2, 1.5, 4.8}, {0.12, 2.1, 0.12}));
  static const char* kCar[] = {"RideRed", "RideBlue", "RideGreen"};
  for (int i = 0; i < 3; ++i) m.ride.Add(CoasterCar(i, kCar[i]));
  m.seats = 6;
  const eng::ClipShape& s = CoasterPath();
  for (int i = 0; i < 3; ++i)
    m.controller["layers"].push_back(Layer(N("Car", i), "orbit", 7, {N("Car", i)},
                                           {{"size", {s.size.x, s.size.y}}, {"amplitude", s.amplitude}, {"phase", -0.045 * i}}));
  return m;
}

RideModel RideModelOf(const std::string& name) {
  if (name == "Carousel") return Carousel();
  if (name == "Teacups") return Teacups();
  if (name == "Swings") return Swings();
  if (name == "BumperCars") return BumperCars();
  if (name == "FerrisWheel") return FerrisWheel();
  return Coaster();
}

}  // namespace parkgen
