/*
 * Builds the rides as trees of nodes, each moving part with its own mesh, and puts them in the
 * catalogue under their resource paths. A ride function fills a Parts with coloured shapes in the
 * node's own frame, hands it to RideBuilder::Node and gets back an index that later nodes name as
 * their parent, so a parent has to be made before what it carries. Seats are nodes without a mesh.
 * RideDraft finds the function through the position of the ride's name in RideNames. The coaster's
 * track is sampled from the clip shape that CoasterPath gives out.
 */
#include "app/modelgen/Rides.h"

#include <algorithm>
#include <cmath>

#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

constexpr float kPi = 3.14159265f;
float Rad(float deg) { return deg * kPi / 180; }
std::string N(const char* base, int i) { return base + std::to_string(i); }

// The rides' colours: the UI accents, white, metal and the dark of the bumpers.
const uint32_t kRed = Hex("#ff6b6b"), kYellow = Hex("#ffd23f"), kBlue = Hex("#4fc3f7"), kPurple = Hex("#7e57c2");
const uint32_t kGreen = Hex("#66bb6a"), kOrange = Hex("#ff9f43"), kPink = Hex("#ff8fb1"), kWhite = Hex("#f7f4ee");
const uint32_t kMetal = Hex("#b0b7bf"), kDark = Hex("#2b2d42"), kFloor = Hex("#55596a"), kBulb = Hex("#fff6c8");
// The swings and the big wheel index this with i % 7, so the white at the end stays out of their
// round: chairs 7, 8 and 9 start again at red, yellow and blue.
const uint32_t kCycle[] = {kRed, kYellow, kBlue, kGreen, kOrange, kPink, kPurple, kWhite};

// Shapes placed like the park's pieces: centred on `at`, `size` across (a cylinder `size.y` tall,
// a cone's base `size.y / 2` below `at`), turned by `euler`.
struct Parts {
  // Holds the mesh so far and a transform stack; each helper that pushes also pops, so shapes do
  // not inherit one another's place.
  MeshKit k;
  void Box(Vec3 at, Vec3 size, uint32_t c, Vec3 euler = Vec3(0), float bevel = 0) {
    k.Push(at, euler);
    k.Box(Vec3(0), size, c, bevel);
    k.Pop();
  }
  // The kit's cylinder has radius 1 here and is stretched to half of `size` across, so 9.2 gives a
  // radius of 4.6. The height goes in directly and the Y scale stays 1, or it would count twice.
  void Cyl(Vec3 at, Vec3 size, uint32_t c, int sides, Vec3 euler = Vec3(0)) {
    k.Push(at, euler, {size.x * 0.5f, 1, size.z * 0.5f});
    k.Cylinder(Vec3(0), 1, 1, size.y, sides, c);
    k.Pop();
  }
  // The kit sets a cone on its base, so the base is lowered by half the height to centre it like
  // the other shapes.
  void Cone(Vec3 at, Vec3 size, uint32_t c, int sides) {
    k.Push(at, Vec3(0), {size.x * 0.5f, 1, size.z * 0.5f});
    k.Cone({0, -size.y * 0.5f, 0}, 1, size.y, sides, c);
    k.Pop();
  }
  void Ball(Vec3 at, Vec3 size, uint32_t c, int sides = 8, int rings = 5) { k.Ball(at, size * 0.5f, sides, rings, c); }
  // A light bulb: a small bright octahedron.
  void Bulb(Vec3 at, float size) { k.Ball(at, Vec3(size * 0.6f), 4, 2, kBulb); }
  // Spaces the bulbs evenly on a level ring, the first at +Z and the next ones towards +X. The
  // angle stops one step short of a full turn, so the first place is not filled twice.
  void Bulbs(int count, float radius, float y, float size) {
    for (int i = 0; i < count; ++i) {
      const float a = 2 * kPi * float(i) / float(count);
      Bulb({radius * std::sin(a), y, radius * std::cos(a)}, size);
    }
  }
};

// Adds what the rides need to the draft builder: a turn for each node and seats numbered from 0.
struct RideBuilder {
  DraftBuilder d;
  // Takes the parts by value, so the caller's copy survives the move. `euler` is in degrees, and
  // `parent` is -1 for a node at the root or an index returned earlier.
  int Node(std::string name, int parent, Vec3 at, Parts parts = {}, Vec3 euler = Vec3(0)) {
    // Asked before the mesh is moved away below, for afterwards it could look empty. A node
    // without vertices gets no material.
    const char* material = parts.k.mesh.vertices.empty() ? "" : "Ride";
    const int i = d.Node(std::move(name), parent, at, std::move(parts.k.mesh), material);
    d.draft.nodes[size_t(i)].rotation = eng::Euler(euler);
    return i;
  }
  void Seat(int i, int parent, Vec3 at, float yaw) { Node(N("Seat", i), parent, at, {}, {0, yaw, 0}); }
};

ModelDraft Carousel() {
  RideBuilder r;
  Parts base;
  base.Cyl({0, 0.22f, 0}, {9.2f, 0.45f, 9.2f}, kWhite, 16);
  base.Cyl({0, 0.1f, 0}, {9.5f, 0.2f, 9.5f}, kYellow, 16);
  r.Node("Base", -1, Vec3(0), base);
  Parts rotor;
  rotor.Cyl({0, 0.22f, 0}, {8.6f, 0.2f, 8.6f}, kRed, 16);
  rotor.Cyl({0, 0.12f, 0}, {8.9f, 0.16f, 8.9f}, kYellow, 16);
  rotor.Cyl({0, 2.4f, 0}, {1.0f, 4.6f, 1.0f}, kYellow, 8);
  rotor.Cyl({0, 2.0f, 0}, {1.6f, 1.6f, 1.6f}, kWhite, 10);
  // A canopy narrower than the deck, so the horses show round it from above.
  rotor.Cyl({0, 4.45f, 0}, {6.9f, 0.5f, 6.9f}, kYellow, 16);
  rotor.Cone({0, 5.6f, 0}, {6.9f, 1.8f, 6.9f}, kRed, 16);
  rotor.Cone({0, 6.1f, 0}, {3.2f, 0.9f, 3.2f}, kWhite, 12);
  rotor.Ball({0, 6.7f, 0}, Vec3(0.7f), kYellow, 6, 4);
  rotor.Bulbs(14, 3.5f, 4.45f, 0.26f);
  rotor.Bulbs(16, 4.4f, 0.3f, 0.2f);
  // The rotor sits at 0.45, the top of the white base. The horses are its children, so turning
  // this one node carries them all round.
  const int rot = r.Node("Rotor", -1, {0, 0.45f, 0}, rotor);
  const uint32_t coats[] = {kWhite, kPink, kBlue, kYellow};
  for (int i = 0; i < 8; ++i) {
    const float a = Rad(45.0f * float(i)), rad = 3.3f;
    // Four coats for eight horses, so horses facing each other across the centre, i and i + 4,
    // match.
    const uint32_t coat = coats[i % 4];
    Parts h;
    h.Cyl({0, 2.2f, 0}, {0.12f, 4.0f, 0.12f}, kYellow, 6);
    h.Box({0, 1.3f, 0}, {0.45f, 0.5f, 1.1f}, coat, Vec3(0), 0.2f);
    h.Box({0, 1.65f, 0.45f}, {0.3f, 0.55f, 0.3f}, coat, {-25, 0, 0});
    h.Box({0, 1.95f, 0.68f}, {0.3f, 0.3f, 0.55f}, coat);
    h.Box({0, 1.9f, 0.4f}, {0.12f, 0.4f, 0.3f}, kRed);
    h.Box({0, 1.57f, -0.05f}, {0.5f, 0.08f, 0.45f}, kRed);
    // The lowest bit of `leg` picks the side and leg < 2 the front pair; front and back legs slant
    // opposite ways, as in a gallop.
    for (int leg = 0; leg < 4; ++leg)
      h.Box({leg % 2 ? 0.14f : -0.14f, 0.85f, leg < 2 ? 0.4f : -0.4f}, {0.1f, 0.5f, 0.1f}, coat,
            {leg < 2 ? -30.0f : 30.0f, 0, 0});
    // Yaw is the place's angle plus 90, which points the head along the circle: horse 0 stands at
    // +Z and looks towards +X.
    const int horse =
        r.Node(N("Horse", i), rot, {rad * std::sin(a), 0, rad * std::cos(a)}, h, {0, 45.0f * float(i) + 90, 0});
    r.Seat(i, horse, {0, 1.2f, -0.05f}, 0);
  }
  return r.d.draft;
}

ModelDraft Teacups() {
  RideBuilder r;
  Parts base;
  base.Cyl({0, 0.15f, 0}, {9.8f, 0.3f, 9.8f}, kPurple, 16);
  r.Node("Base", -1, Vec3(0), base);
  Parts plate;
  plate.Cyl({0, 0.07f, 0}, {9.2f, 0.15f, 9.2f}, kPink, 16);
  plate.Cyl({0, 0.16f, 0}, {7.6f, 0.04f, 7.6f}, kWhite, 16);
  plate.Bulbs(16, 4.45f, 0.22f, 0.22f);
  plate.Cyl({0, 0.5f, 0}, {1.6f, 0.8f, 1.6f}, kYellow, 10);
  plate.Ball({0, 1.3f, 0}, {1.3f, 1.1f, 1.3f}, kPink, 8, 5);
  plate.Cone({0, 2.0f, 0}, {0.7f, 0.5f, 0.7f}, kYellow, 8);
  const int pl = r.Node("Plate", -1, {0, 0.3f, 0}, plate);
  const uint32_t cupColours[] = {kPink, kBlue, kYellow, kGreen};
  for (int i = 0; i < 4; ++i) {
    // Cups stand on the diagonals, 2.9 from the centre. With its handle a cup reaches 1.37 from
    // its own axis, so as it spins it stays between 1.53 and 4.27, clear of the middle drum (0.8)
    // and the plate's bulbs (4.45).
    const float a = Rad(45 + 90.0f * float(i)), rad = 2.9f;
    const uint32_t c = cupColours[i];
    Parts cup;
    cup.Cyl({0, 0.1f, 0}, {1.3f, 0.2f, 1.3f}, kWhite, 10);
    // The bowl widens to its lip, with a white band of dots round it.
    cup.k.Lathe({0, 0.2f, 0}, 1, {{0, 0.75f}, {0.5f, 1.1f}, {0.95f, 1.22f}}, 12, c);
    cup.Cyl({0, 0.62f, 0}, {2.25f, 0.12f, 2.25f}, kWhite, 12);
    cup.Cyl({0, 1.16f, 0}, {2.1f, 0.04f, 2.1f}, kWhite, 12);
    cup.Box({1.3f, 0.7f, 0}, {0.14f, 0.5f, 0.14f}, c);
    cup.Box({1.15f, 0.93f, 0}, {0.3f, 0.12f, 0.14f}, c);
    cup.Box({1.15f, 0.47f, 0}, {0.3f, 0.12f, 0.14f}, c);
    cup.Cyl({0, 1.3f, 0}, {0.55f, 0.1f, 0.55f}, kDark, 8);
    cup.Cyl({0, 1.0f, 0}, {0.08f, 0.5f, 0.08f}, kMetal, 4);
    const int cp = r.Node(N("Cup", i), pl, {rad * std::sin(a), 0.15f, rad * std::cos(a)}, cup);
    // The two riders of a cup sit at +X and -X and face each other. Cup i owns seats 2i and 2i +
    // 1, so cup 3 has 6 and 7.
    r.Seat(2 * i, cp, {0.5f, 0.75f, 0}, -90);
    r.Seat(2 * i + 1, cp, {-0.5f, 0.75f, 0}, 90);
  }
  return r.d.draft;
}

ModelDraft Swings() {
  RideBuilder r;
  Parts base;
  base.Cyl({0, 0.25f, 0}, {3.6f, 0.5f, 3.6f}, kWhite, 12);
  base.Cyl({0, 3.4f, 0}, {1.0f, 5.8f, 1.0f}, kBlue, 8);
  for (int i = 0; i < 3; ++i) base.Cyl({0, 1.6f + 1.6f * float(i), 0}, {1.12f, 0.25f, 1.12f}, kYellow, 8);
  r.Node("Base", -1, Vec3(0), base);
  Parts top;
  top.Cyl(Vec3(0), {8.4f, 0.45f, 8.4f}, kYellow, 16);
  top.Cone({0, 0.95f, 0}, {8.4f, 1.6f, 8.4f}, kBlue, 16);
  top.Cone({0, 1.5f, 0}, {3.0f, 0.8f, 3.0f}, kWhite, 10);
  top.Ball({0, 2.05f, 0}, Vec3(0.8f), kRed, 6, 4);
  top.Bulbs(14, 4.22f, 0, 0.26f);
  // The mast is centred at 3.4 and 5.8 tall, so it ends at 6.3, where the turning top begins.
  const int tp = r.Node("Top", -1, {0, 6.3f, 0}, top);
  for (int i = 0; i < 10; ++i) {
    // Kept in degrees, unlike the angle in the other rides, because it also serves as the chain's
    // yaw; only the sine and cosine need Rad.
    const float a = 36.0f * float(i), rad = 3.7f;
    const uint32_t c = kCycle[i % 7];
    Parts chain;
    chain.Box({0, -1.6f, -0.22f}, {0.05f, 3.2f, 0.05f}, kMetal);
    chain.Box({0, -1.6f, 0.22f}, {0.05f, 3.2f, 0.05f}, kMetal);
    chain.Box({0, -3.3f, 0}, {0.62f, 0.12f, 0.62f}, c, Vec3(0), 0.2f);
    chain.Box({-0.28f, -3.05f, 0}, {0.08f, 0.45f, 0.62f}, c);
    // The node's origin is the chain's upper end, so it swings from there. The pitch of -22
    // carries the chair outward: 3.3 down the chain becomes about 1.24 further out, a radius near
    // 4.9.
    const int ch =
        r.Node(N("Chain", i), tp, {rad * std::sin(Rad(a)), -0.2f, rad * std::cos(Rad(a))}, chain, {-22, a, 0});
    // Yaw 90 faces the rider along the circle, with the back rest behind at x -0.28 and a chain on
    // either side.
    r.Seat(i, ch, {0, -3.7f, 0}, 90);
  }
  return r.d.draft;
}

ModelDraft BumperCars() {
  RideBuilder r;
  const float e = 4.8f;
  Parts base;
  base.Box({0, 0.12f, 0}, {2 * e + 0.3f, 0.25f, 2 * e + 0.3f}, kFloor);
  for (int side = 0; side < 4; ++side) {
    // Sides 0 and 1 run along X at the two Z edges, sides 2 and 3 along Z at the two X edges.
    const bool alongX = side < 2;
    const float off = side % 2 ? e : -e;
    base.Box(alongX ? Vec3{0, 0.4f, off} : Vec3{off, 0.4f, 0},
             alongX ? Vec3{2 * e + 0.3f, 0.55f, 0.3f} : Vec3{0.3f, 0.55f, 2 * e + 0.3f}, kOrange, Vec3(0), 0.3f);
    base.Box(alongX ? Vec3{0, 3.65f, off} : Vec3{off, 3.65f, 0},
             alongX ? Vec3{2 * e + 0.3f, 0.3f, 0.3f} : Vec3{0.3f, 0.3f, 2 * e + 0.3f}, kYellow);
    for (int b = 0; b < 6; ++b) {
      // Bulbs sit in the middle of six equal stretches, from -4.0 to 4.0 in steps of 1.6, so none
      // falls on a corner where two sides would both place one.
      const float t = -e + 2 * e * (float(b) + 0.5f) / 6;
      base.Bulb(alongX ? Vec3{t, 3.85f, off} : Vec3{off, 3.85f, t}, 0.24f);
    }
  }
  for (int c = 0; c < 4; ++c) base.Cyl({c % 2 ? e : -e, 1.8f, c < 2 ? e : -e}, {0.3f, 3.6f, 0.3f}, kMetal, 6);
  r.Node("Base", -1, Vec3(0), base);
  const uint32_t cars[] = {kRed, kBlue, kYellow, kPink};
  for (int i = 0; i < 4; ++i) {
    Parts car;
    car.Box({0, 0.18f, 0}, {1.8f, 0.28f, 2.2f}, kDark, Vec3(0), 0.3f);
    car.Box({0, 0.45f, 0.05f}, {1.5f, 0.45f, 1.9f}, cars[i], Vec3(0), 0.2f);
    car.Box({0, 0.55f, 0.8f}, {1.3f, 0.3f, 0.4f}, cars[i]);
    car.Box({0, 0.85f, -0.72f}, {1.3f, 0.55f, 0.25f}, cars[i]);
    car.Cyl({0, 1.9f, -0.9f}, {0.08f, 2.4f, 0.08f}, kMetal, 4);
    car.Bulb({0, 3.1f, -0.9f}, 0.3f);
    // All four cars are root nodes in the middle of the floor, one inside another until something
    // moves them apart.
    const int c = r.Node(N("Car", i), -1, {0, 0.25f, 0}, car);
    r.Seat(2 * i, c, {-0.33f, 0.5f, 0}, 0);
    r.Seat(2 * i + 1, c, {0.33f, 0.5f, 0}, 0);
  }
  return r.d.draft;
}

ModelDraft FerrisWheel() {
  RideBuilder r;
  constexpr float kHub = 7.4f, kRadius = 4.8f;
  Parts base;
  base.Box({0, 0.2f, 0}, {3.2f, 0.4f, 8.6f}, kWhite, Vec3(0), 0.1f);
  // A leg runs from z 3.4 at the foot, 0.4 up, to z 0 at the hub: 7 up and 3.4 across, so about
  // 7.78 long and tilted 25.9 degrees. Each box is placed by its middle, z 1.7 and half way up,
  // and leans its top towards the hub.
  const float legTilt = std::atan2(3.4f, kHub - 0.4f) * 180 / kPi, legLen = std::hypot(3.4f, kHub - 0.4f);
  for (int i = 0; i < 4; ++i)
    base.Box({i % 2 ? 1.1f : -1.1f, (kHub + 0.4f) / 2, i < 2 ? 1.7f : -1.7f}, {0.3f, legLen, 0.3f}, kPurple,
             {i < 2 ? -legTilt : legTilt, 0, 0});
  base.Cyl({0, kHub, 0}, {0.6f, 2.8f, 0.6f}, kMetal, 8, {0, 0, 90});
  r.Node("Base", -1, Vec3(0), base);
  // Each rim is a ring of straight struts, thin however large the wheel.
  constexpr int kStruts = 16;
  // The chord between neighbouring joints of the ring, plus a little. The struts' middles lie on
  // kRadius itself, so closing the outline takes about 1.91; the chord alone is 1.87, and the
  // extra 0.05 brings it to 1.92.
  const float strut = 2 * kRadius * std::sin(kPi / kStruts) + 0.05f;
  Parts wheel;
  for (int side = 0; side < 2; ++side)
    for (int i = 0; i < kStruts; ++i) {
      // The half step puts the joints, not the struts' middles, at multiples of 22.5 degrees,
      // where the spokes and bulbs are.
      const float a = 2 * kPi * (float(i) + 0.5f) / kStruts;
      wheel.Box({side ? 0.5f : -0.5f, kRadius * std::cos(a), kRadius * std::sin(a)}, {0.24f, 0.24f, strut}, kPurple,
                {a * 180 / kPi, 0, 0});
    }
  wheel.Cyl(Vec3(0), {1.3f, 1.4f, 1.3f}, kYellow, 10, {0, 0, 90});
  // Each bar spans the full diameter, so eight of them over half a turn make sixteen spokes.
  for (int i = 0; i < 8; ++i) wheel.Box(Vec3(0), {0.08f, 2 * kRadius, 0.08f}, kWhite, {22.5f * float(i), 0, 0});
  for (int i = 0; i < 16; ++i) {
    const float a = 2 * kPi * float(i) / 16;
    wheel.Bulb({0, kRadius * std::cos(a), kRadius * std::sin(a)}, 0.32f);
  }
  const int wh = r.Node("Wheel", -1, {0, kHub, 0}, wheel);
  for (int i = 0; i < 8; ++i) {
    const float a = 2 * kPi * float(i) / 8;
    const uint32_t c = kCycle[i % 7];
    Parts cabin;
    cabin.Box({0, -0.3f, 0}, {0.1f, 0.6f, 0.1f}, kMetal);
    cabin.Box({0, -0.6f, 0}, {1.7f, 0.25f, 1.6f}, c, Vec3(0), 0.25f);
    cabin.Box({0, -0.45f, 0}, {1.1f, 0.12f, 1.0f}, kWhite);
    cabin.Box({0, -1.05f, 0.65f}, {0.1f, 0.8f, 0.1f}, kWhite);
    cabin.Box({0, -1.05f, -0.65f}, {0.1f, 0.8f, 0.1f}, kWhite);
    cabin.Box({0, -1.7f, 0}, {1.5f, 0.6f, 1.4f}, c, Vec3(0), 0.2f);
    // A cabin hangs below its origin on the rim and is a child of the wheel, so it tips over with
    // the wheel unless it is turned back by the same angle. At the lowest point the origin is at
    // 2.6 and the cabin's underside at 0.6, just over the base slab.
    const int cb = r.Node(N("Cabin", i), wh, {0, kRadius * std::cos(a), kRadius * std::sin(a)}, cabin);
    r.Seat(i, cb, {0, -1.85f, 0}, -90);
  }
  return r.d.draft;
}

// The track along the cars' own clip, on props, and the station they start from.
Parts CoasterBase() {
  Parts p;
  // More pieces follow the curve more closely and cost more boxes. Piece i joins the clip at i /
  // 40 and (i + 1) / 40, so neighbours share an end point.
  constexpr int kPieces = 40;
  eng::Pose a, b;
  for (int i = 0; i < kPieces; ++i) {
    eng::SampleClip(eng::ClipKind::Orbit, float(i) / kPieces, a, CoasterPath());
    eng::SampleClip(eng::ClipKind::Orbit, float(i + 1) / kPieces, b, CoasterPath());
    const Vec3 from = a[size_t(eng::Bone::Prop)].position, to = b[size_t(eng::Bone::Prop)].position;
    const Vec3 mid = 0.5f * (from + to), dir = to - from;
    const float flat = std::hypot(dir.x, dir.z), len = std::hypot(flat, dir.y);
    // Turns a box's Z axis onto the piece's direction: yaw from X and Z, and a negative pitch for
    // a climb. atan2 also copes with a level or a vertical step.
    const Vec3 turn{-std::atan2(dir.y, flat) * 180 / kPi, std::atan2(dir.x, dir.z) * 180 / kPi, 0};
    p.k.Push({mid.x, kCoasterTrackY + mid.y, mid.z}, turn);
    // The extra 0.05 overlaps the neighbours, so bends show no cracks.
    p.k.Box(Vec3(0), {1.0f, 0.1f, len + 0.05f}, kOrange, 0);
    p.k.Box({-0.45f, 0.1f, 0}, {0.1f, 0.14f, len + 0.05f}, kRed, 0);
    p.k.Box({0.45f, 0.1f, 0}, {0.1f, 0.14f, len + 0.05f}, kRed, 0);
    p.k.Pop();
    // Every second piece gets a prop from the ground up to the track. It is placed after the Pop,
    // as inside the piece's frame it would lean with the slope.
    if (i % 2 == 0) {
      const float h = kCoasterTrackY + mid.y;
      p.Cyl({mid.x, h / 2, mid.z}, {0.16f, h, 0.16f}, kMetal, 4);
    }
  }
  p.Box({0, 0.25f, 4.3f}, {2.6f, 0.5f, 1.2f}, kWhite, Vec3(0), 0.1f);
  p.Box({0, 2.6f, 4.3f}, {2.8f, 0.2f, 1.4f}, kOrange, Vec3(0), 0.2f);
  p.Box({-1.2f, 1.5f, 4.8f}, {0.12f, 2.1f, 0.12f}, kWhite);
  p.Box({1.2f, 1.5f, 4.8f}, {0.12f, 2.1f, 0.12f}, kWhite);
  return p;
}

ModelDraft Coaster() {
  RideBuilder r;
  r.Node("Base", -1, Vec3(0), CoasterBase());
  const uint32_t cars[] = {kRed, kBlue, kGreen};
  for (int i = 0; i < 3; ++i) {
    Parts car;
    car.Box({0, 0.3f, 0}, {1.0f, 0.45f, 1.2f}, cars[i], Vec3(0), 0.2f);
    car.Box({0, 0.35f, 0.7f}, {0.9f, 0.35f, 0.3f}, kYellow, Vec3(0), 0.2f);
    car.Box({0, 0.05f, 0}, {1.1f, 0.15f, 0.9f}, kDark);
    // The cars and the track both measure from kCoasterTrackY, so they must keep sharing it to
    // stay together in height. The cars start at one spot, as root nodes.
    const int c = r.Node(N("Car", i), -1, {0, kCoasterTrackY + 0.15f, 0}, car);
    r.Seat(2 * i, c, {-0.22f, 0.3f, -0.1f}, 0);
    r.Seat(2 * i + 1, c, {0.22f, 0.3f, -0.1f}, 0);
  }
  return r.d.draft;
}

}  // namespace

// The order matters: RideDraft uses a name's position here as the index into its own table.
const std::vector<std::string>& RideNames() {
  static const std::vector<std::string> names = {"Carousel",   "Teacups",     "Swings",
                                                 "BumperCars", "FerrisWheel", "Coaster"};
  return names;
}

size_t RideIndex(const std::string& name) {
  const auto& names = RideNames();
  return static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
}

// A name that is not listed gets index 6, which is held to 5, so it yields the Coaster and never
// reads past the table. A new ride needs its function at the same position as its name.
ModelDraft RideDraft(const std::string& name) {
  static constexpr ModelDraft (*kDrafts[])() = {Carousel, Teacups, Swings, BumperCars, FerrisWheel, Coaster};
  return kDrafts[std::min(RideIndex(name), std::size(kDrafts) - 1)]();
}

std::string RideModelPath(const std::string& name) { return "Models/Rides/" + name; }

// Made once, at the first call. CoasterBase lays the track from it, so a change of shape here
// moves the track as well.
const eng::ClipShape& CoasterPath() {
  static const eng::ClipShape shape = [] {
    eng::ClipShape s;
    s.amplitude = 2.6f;
    s.size = {4.3f, 3.2f};
    return s;
  }();
  return shape;
}

void AddRides(Catalogue& c) {
  for (const std::string& name : RideNames()) c.push_back({RideModelPath(name), RideDraft(name)});
}

}  // namespace modelgen
