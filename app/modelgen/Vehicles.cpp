// The five buses of the fleet and the traffic: toy proportions, big windows, chunky wheels.
#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

const uint32_t kGlass = Hex("#9fd8f5"), kTint = Hex("#3d5a80"), kTyre = Hex("#2b2d42"), kHub = Hex("#dfe3ea");
const uint32_t kSpoke = Hex("#8d99ae"), kHead = Hex("#fff6c8"), kTail = Hex("#ff4d4d"), kTrim = Hex("#f4f4f4");
const uint32_t kDark = Hex("#3a3d4d");

// A wheel about the X axis: tyre, hub and a cross of spokes, so turning shows.
eng::MeshData Wheel(float radius, float width) {
  MeshKit k;
  // Each layer is wider than the one before, so it shows on both faces: for a width of 0.4 the
  // tyre is 0.4, the hub 0.44 and the spokes 0.48.
  k.Cylinder(Vec3(0), 0, radius, width, 12, kTyre, radius * 0.18f);
  k.Cylinder(Vec3(0), 0, radius * 0.52f, width + 0.04f, 8, kHub);
  k.Box(Vec3(0), {width + 0.08f, radius * 0.8f, radius * 0.16f}, kSpoke, 0);
  k.Box(Vec3(0), {width + 0.08f, radius * 0.16f, radius * 0.8f}, kSpoke, 0);
  return k.mesh;
}

// Chooses the glass, the number of panes, the signs and the roof in BusBody; the sizes come from
// BusSpec.
enum class BusKind { Mini, DoubleDecker, School, City, Coach };

struct BusSpec {
  const char* name;
  BusKind kind;
  float width, height, length;  // the body, as the template's collision and seats expect
  float wheelZ, doorZ;          // the template's wheel and door hinge places
  const char* color;
};

// Side windows: a row of panes between z0 and z1, from y0 to y1 (body frame), on both sides.
void WindowRow(MeshKit& k, const BusSpec& s, float y0, float y1, float z0, float z1, int panes, uint32_t glass) {
  // What is left after the gaps, shared equally. On the minibus the row runs from -3.5 to 3.1, so
  // three panes with two gaps of 0.16 are about 2.09 long each. `panes` must be at least 1, as it
  // divides.
  const float gap = 0.16f, len = (z1 - z0 - gap * float(panes - 1)) / float(panes);
  for (int side : {-1, 1})
    for (int i = 0; i < panes; ++i) {
      const float zc = z0 + len * 0.5f + float(i) * (len + gap);
      k.Box({float(side) * (s.width * 0.5f + 0.01f), (y0 + y1) * 0.5f, zc}, {0.06f, y1 - y0, len}, glass, 0.15f);
    }
}

// `y` is the headlights' height, with the tail lights 0.1 higher. The different insets allow for
// the different widths: both kinds end 0.15 short of the bus's side.
void Lights(MeshKit& k, const BusSpec& s, float y, float front, float back) {
  for (int side : {-1, 1}) {
    k.Box({float(side) * (s.width * 0.5f - 0.38f), y, front}, {0.46f, 0.26f, 0.08f}, kHead, 0.2f);
    k.Box({float(side) * (s.width * 0.5f - 0.32f), y + 0.1f, back}, {0.34f, 0.36f, 0.08f}, kTail, 0.2f);
  }
}

// The body in its own frame (its node sits at the body's centre).
eng::MeshData BusBody(const BusSpec& s) {
  MeshKit k;
  const uint32_t paint = Hex(s.color);
  // Everything below is measured from these edges, with the origin at the body's centre, so most
  // parts follow a change of size.
  const float w = s.width, h = s.height, l = s.length, bottom = -h * 0.5f, top = h * 0.5f, front = l * 0.5f,
              back = -l * 0.5f;
  const bool school = s.kind == BusKind::School;
  // The school bus's cabin stops 1.5 short of the front to leave room for the bonnet; for the
  // other kinds the two are the same. Parts on the cabin use cabinFront, parts on the nose use
  // `front`.
  const float cabinFront = school ? front - 1.5f : front;
  // Body, a darker skirt and a light stripe under the windows.
  k.Box({0, 0, (cabinFront + back) * 0.5f}, {w - 0.08f, h, cabinFront - back}, paint, 0.1f);
  k.Box({0, bottom + 0.22f, 0}, {w + 0.02f, 0.4f, l - 0.2f}, Shade(paint, 0.72f), 0.3f);
  if (school) {  // the rounded bonnet in front of the cabin
    // 1.6 long in a space of 1.5, so it reaches 0.05 into the cabin and leaves no seam.
    k.Box({0, bottom + 0.75f, front - 0.75f}, {w - 0.3f, 1.5f, 1.6f}, paint, 0.25f);
    k.Box({0, bottom + 1.5f, front - 0.3f}, {w - 0.9f, 0.08f, 0.5f}, kDark, 0);
    for (float y : {bottom + 0.9f, bottom + 1.55f})
      k.Box({0, y, (cabinFront + back) * 0.5f}, {w + 0.04f, 0.1f, cabinFront - back - 0.3f}, kDark, 0);
  }
  // On the double-decker this is the lower deck only, from 1.05 above the bottom to 47% of the
  // height; the upper deck gets its own row below. The other kinds have glass from 42% of the
  // height to 0.3 under the roof.
  const float glassFrom = s.kind == BusKind::DoubleDecker ? bottom + 1.05f : bottom + h * 0.42f;
  const float glassTo = s.kind == BusKind::DoubleDecker ? bottom + h * 0.47f : top - 0.3f;
  const uint32_t glass = s.kind == BusKind::Coach ? kTint : kGlass;
  const int panes = s.kind == BusKind::Mini ? 3 : s.kind == BusKind::City ? 5 : 4;
  WindowRow(k, s, glassFrom, glassTo, back + 0.5f, cabinFront - 0.9f, panes, glass);
  if (s.kind == BusKind::DoubleDecker) WindowRow(k, s, top - 1.25f, top - 0.3f, back + 0.5f, front - 0.5f, 5, kGlass);
  if (s.kind != BusKind::School) k.Box({0, glassFrom - 0.2f, 0}, {w + 0.03f, 0.14f, l - 1.0f}, kTrim, 0);
  // Windscreen, rear window and the destination sign.
  const float wsTop = s.kind == BusKind::DoubleDecker ? glassTo : top - 0.35f;
  // Reaches 0.25 lower than the side windows. The middle and the height are both worked out from
  // the same two edges, so change them together.
  k.Box({0, (glassFrom - 0.25f + wsTop) * 0.5f, cabinFront + 0.02f}, {w - 0.45f, wsTop - glassFrom + 0.25f, 0.06f},
        glass, 0.1f);
  if (s.kind == BusKind::DoubleDecker) k.Box({0, top - 0.75f, front + 0.02f}, {w - 0.45f, 0.8f, 0.06f}, kGlass, 0.1f);
  k.Box({0, top - 0.8f, back - 0.02f}, {w - 0.8f, 0.7f, 0.06f}, glass, 0.1f);
  if (s.kind == BusKind::City || s.kind == BusKind::Mini)
    k.Box({0, top - 0.18f, front + 0.03f}, {w - 0.7f, 0.22f, 0.06f}, Hex("#ffb000"), 0.1f);
  // The lamps lie just outside the front and back faces. On the school bus they sit lower, on the
  // face of the bonnet.
  Lights(k, s, bottom + (school ? 0.55f : 0.7f), front + 0.03f, back - 0.03f);
  // Roof: an air unit on the city bus and the minibus, a sleek cap on the coach.
  if (s.kind == BusKind::City || s.kind == BusKind::Mini)
    k.Box({0, top + 0.14f, -l * 0.15f}, {w * 0.55f, 0.28f, l * 0.3f}, Hex("#d8dde6"), 0.2f);
  if (s.kind == BusKind::Coach) {
    k.Box({0, top + 0.05f, 0}, {w - 0.5f, 0.1f, l - 1.4f}, Shade(paint, 1.25f), 0.3f);
    k.Box({0, bottom + 0.75f, 0}, {w + 0.04f, 0.12f, l - 0.8f}, Hex("#c9d1db"), 0);
  }
  if (school) k.Box({0, top - 0.2f, cabinFront + 0.03f}, {1.4f, 0.3f, 0.06f}, kDark, 0);
  return k.mesh;
}

eng::MeshData BusDoor() {
  MeshKit k;  // in the door's frame: 1.9 tall, 1.1 long, on the bus's right side
  k.Box(Vec3(0), {0.08f, 1.9f, 1.1f}, Hex("#eef2f6"), 0.1f);
  // The panes are shifted to +X, so they stand out of the panel only on the bus's outer side.
  k.Box({0.03f, 0.25f, 0}, {0.06f, 1.1f, 0.85f}, kGlass, 0.1f);
  k.Box({0.03f, -0.6f, 0}, {0.06f, 0.45f, 0.85f}, kGlass, 0.1f);
  return k.mesh;
}

ModelDraft Bus(const BusSpec& s) {
  DraftBuilder d;
  // Puts the body's underside 0.5 above the ground: the minibus, 2.6 high, has its centre at 1.8.
  const float cy = 0.5f + s.height * 0.5f;
  d.Node("Body", -1, {0, cy, 0}, BusBody(s), "BusPaint");
  const char* wheels[] = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};
  // Odd wheels are on the +X side and the first two at the front, which must match the order of
  // the names above. Each wheel is a node of its own, so it can turn.
  for (int i = 0; i < 4; ++i)
    d.Node(wheels[i], -1, {(i % 2 ? 1 : -1) * s.width * 0.5f, 0.45f, (i < 2 ? 1 : -1) * s.wheelZ}, Wheel(0.52f, 0.4f),
           "BusWheel");
  // An empty node at the door's front lower corner. The door hangs from it 0.55 back, half its
  // length, so turning the hinge swings the door about its front edge and not about its middle.
  const int hinge = d.Node("DoorHinge", -1, {s.width * 0.5f + 0.03f, 0.5f, s.doorZ}, {}, "");
  d.Node("Door", hinge, {0, 1.0f, -0.55f}, BusDoor(), "BusPaint");
  return d.draft;
}

// Traffic cars: a body and a glass cabin on four wheels; the taxi has a checker stripe and a
// roof sign, the police car a light bar.
eng::MeshData Car(const char* color, int kind) {
  MeshKit k;
  const uint32_t paint = Hex(color);
  k.Box({0, 0.72f, 0}, {1.9f, 0.75f, 4.1f}, paint, 0.18f);
  k.Box({0, 1.32f, -0.25f}, {1.6f, 0.62f, 2.2f}, paint, 0.2f);
  // Wider than the painted cabin but shorter and lower, so it shows only as side windows, with
  // paint left round them.
  k.Box({0, 1.32f, -0.25f}, {1.66f, 0.44f, 1.9f}, kGlass, 0.15f);
  k.Box({0, 1.3f, 0.87f}, {1.45f, 0.5f, 0.06f}, kGlass, 0.1f);
  for (int side : {-1, 1}) {
    k.Box({float(side) * 0.62f, 0.8f, 2.06f}, {0.4f, 0.2f, 0.06f}, kHead, 0.2f);
    k.Box({float(side) * 0.62f, 0.85f, -2.06f}, {0.4f, 0.2f, 0.06f}, kTail, 0.2f);
    // Wheel builds round the origin, so each copy is moved into place by the frame pushed here.
    // The height equals the radius of 0.42, which sets it on the ground. The wheels become part of
    // the car's one mesh and do not turn by themselves.
    for (float z : {1.35f, -1.35f}) {
      k.Push({float(side) * 0.9f, 0.42f, z});
      k.Append(Wheel(0.42f, 0.32f));
      k.Pop();
    }
  }
  if (kind == 1) {
    // Blocks 0.25 long every 0.5 leave paint between them, and alternate white and dark from -1.75
    // to 1.75.
    for (int i = 0; i < 8; ++i)
      for (int side : {-1, 1})
        k.Box({float(side) * 0.96f, 0.85f, -1.75f + 0.5f * float(i)}, {0.04f, 0.16f, 0.25f}, i % 2 ? kDark : kTrim, 0);
    k.Box({0, 1.72f, -0.25f}, {0.8f, 0.24f, 0.4f}, Hex("#fff3b0"), 0.2f);
  }
  // The stripe is 0.02 wider than the body on each side, so it shows on the doors; with kind 0
  // neither set of extras is added.
  if (kind == 2) {
    k.Box({-0.3f, 1.7f, -0.25f}, {0.5f, 0.16f, 0.35f}, Hex("#4fc3f7"), 0.2f);
    k.Box({0.3f, 1.7f, -0.25f}, {0.5f, 0.16f, 0.35f}, Hex("#ff6b6b"), 0.2f);
    k.Box({0, 0.9f, 0}, {1.94f, 0.18f, 3.2f}, kTrim, 0);
  }
  return k.mesh;
}

eng::MeshData Van() {
  MeshKit k;
  const uint32_t paint = Hex("#66bb6a");
  k.Box({0, 1.25f, -0.3f}, {1.95f, 1.9f, 3.5f}, paint, 0.12f);
  k.Box({0, 0.85f, 1.6f}, {1.9f, 1.1f, 1.0f}, paint, 0.2f);
  k.Box({0, 1.55f, 1.45f}, {1.7f, 0.6f, 0.06f}, kGlass, 0.1f);
  for (int side : {-1, 1}) k.Box({float(side) * 0.99f, 1.55f, 0.9f}, {0.05f, 0.55f, 0.8f}, kGlass, 0.1f);
  // A little wider than the body, so it shows as a stripe along both sides, while its ends stay
  // hidden inside.
  k.Box({0, 1.3f, -0.3f}, {1.99f, 0.5f, 2.6f}, kTrim, 0);
  for (int side : {-1, 1}) {
    k.Box({float(side) * 0.62f, 0.8f, 2.11f}, {0.4f, 0.2f, 0.06f}, kHead, 0.2f);
    k.Box({float(side) * 0.7f, 0.9f, -2.06f}, {0.3f, 0.3f, 0.06f}, kTail, 0.2f);
    for (float z : {1.4f, -1.35f}) {
      k.Push({float(side) * 0.9f, 0.42f, z});
      k.Append(Wheel(0.42f, 0.32f));
      k.Pop();
    }
  }
  return k.mesh;
}

// A truck: a cab in front of a box (or a round tank).
eng::MeshData Truck(const char* color, bool tank) {
  MeshKit k;
  // The cab has the same orange on every truck; `color` paints only the box or the tank.
  const uint32_t cab = Hex("#ff9f43");
  k.Box({0, 1.45f, 2.6f}, {2.4f, 2.1f, 1.7f}, cab, 0.12f);
  k.Box({0, 1.85f, 3.47f}, {2.1f, 0.8f, 0.06f}, kGlass, 0.1f);
  k.Box({0, 0.75f, -0.3f}, {2.2f, 0.35f, 6.6f}, kDark, 0.1f);
  if (tank) {
    k.Cylinder({0, 1.85f, -0.9f}, 2, 1.15f, 4.6f, 12, Hex(color), 0.25f);
  } else {
    k.Box({0, 1.95f, -0.9f}, {2.55f, 2.4f, 4.8f}, Hex(color), 0.06f);
    k.Box({0, 1.95f, -0.9f}, {2.58f, 0.5f, 4.2f}, kTrim, 0);
  }
  for (int side : {-1, 1}) {
    k.Box({float(side) * 0.85f, 0.95f, 3.46f}, {0.4f, 0.22f, 0.06f}, kHead, 0.2f);
    k.Box({float(side) * 0.95f, 1.0f, -3.33f}, {0.3f, 0.3f, 0.06f}, kTail, 0.2f);
    // One axle under the cab and two under the load. The rear ones are 1.1 apart for wheels 1.0
    // across, so they stay just clear of each other.
    for (float z : {2.4f, -1.6f, -2.7f}) {
      k.Push({float(side) * 1.1f, 0.5f, z});
      k.Append(Wheel(0.5f, 0.38f));
      k.Pop();
    }
  }
  return k.mesh;
}

// The whole vehicle is one node with its origin on the ground, unlike a bus, whose wheels and door
// are nodes of their own.
ModelDraft Single(eng::MeshData mesh, const char* material = "Prop") {
  DraftBuilder d;
  d.Node("Body", -1, Vec3(0), std::move(mesh), material);
  return d.draft;
}

}  // namespace

void AddVehicles(Catalogue& c) {
  // The numbers are width, height, length, wheelZ and doorZ. In each row the axles lie 1.4 and the
  // door hinge 0.8 in from the end of the body: the minibus, 8 long, ends at 4, which gives 2.6
  // and 3.2. A new length needs both changed with it.
  const BusSpec buses[] = {
      {"Models/Buses/Minibus", BusKind::Mini, 2.6f, 2.6f, 8, 2.6f, 3.2f, "#e8463a"},
      {"Models/Buses/DoubleDecker", BusKind::DoubleDecker, 2.6f, 3.8f, 9, 3.1f, 3.7f, "#2f7de1"},
      {"Models/Buses/SchoolBus", BusKind::School, 2.8f, 2.8f, 10, 3.6f, 4.2f, "#f2c230"},
      {"Models/Buses/CityBus", BusKind::City, 2.8f, 3.0f, 11, 4.1f, 4.7f, "#39b36b"},
      {"Models/Buses/Coach", BusKind::Coach, 3.0f, 3.2f, 12, 4.6f, 5.2f, "#9a55d6"},
  };
  for (const BusSpec& s : buses) c.push_back({s.name, Bus(s)});
  c.push_back({"Models/Traffic/Sedan", Single(Car("#e9ecef", 0), "Vehicle")});
  c.push_back({"Models/Traffic/Taxi", Single(Car("#ffd23f", 1), "Vehicle")});
  c.push_back({"Models/Traffic/Police", Single(Car("#26408b", 2), "Vehicle")});
  c.push_back({"Models/Traffic/Van", Single(Van(), "Vehicle")});
  c.push_back({"Models/Traffic/Truck", Single(Truck("#4fc3f7", false), "Vehicle")});
  c.push_back({"Models/Traffic/Tanker", Single(Truck("#b0b7bf", true), "Vehicle")});
}

}  // namespace modelgen
