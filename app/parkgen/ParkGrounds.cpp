// What stands around the live park and shows in bus mode too: the walkable ground, lawn and
// paths, the fence and entrance arch, the toll gate at the road's end, scenery.
#include "app/parkgen/ParkGeometry.h"
#include "app/parkgen/ParkLayout.h"
#include "app/parkgen/ParkPalette.h"
#include "app/parkgen/ParkProps.h"

namespace parkgen {

using namespace geo;

namespace {

std::string N(const char* base, int i) { return base + std::to_string(i); }

// One walkable slab, its top at ground level.
ParkNode Slab(std::string name, double x0, double z0, double x1, double z1) {
  ParkNode s(std::move(name));
  s.At({(x0 + x1) / 2, 0, (z0 + z1) / 2}).Solid({x1 - x0, 1, z1 - z0}, {0, -0.5, 0}).Walkable();
  return s;
}

// Gravel, sand, meadow and stepping stones on the lawn, so it is not one flat green: the front
// corner of every ride's lot by its exit, the strips inside the side fences and the lawn outside the park.
// Just above the lawn and below the paths, which they never reach.
ParkNode LawnPatches() {
  static const char* kKinds[] = {"Meadow", "Gravel", "Stones", "Sand"};
  ParkNode g("Patches");
  int n = 0;
  auto patch = [&](V3 at, double yaw, double scale) {
    g.Add(GroundPatch(N("Patch", n), kKinds[n % 4], at + V3{0, 0.011, 0}, yaw, scale));
    ++n;
  };
  for (const RideSpec& r : Rides()) patch(ToWorld(r.centre, r.yaw, {-4.2, 0, -4.2}), r.yaw - 45, 0.5);
  for (double z : {26.0, 44.0}) {
    patch({kLeftX + 1.5, 0, z + 18}, 90, 0.45);
    patch({kRightX - 1.5, 0, z + 3}, 90, 0.45);
  }
  const V3 outside[] = {{30, 0, 5.5}, {-16, 0, 22}, {34, 0, 40}};
  for (const V3& p : outside) patch(p, 20.0 * n, 1.0);
  return g;
}

ParkNode Ground() {
  ParkNode g("Ground");
  g.Add(Slab("WalkPark", -30, 3, 45, 80));
  g.Add(Slab("WalkToll", 5.2, -10, 18, 4));
  g.Add(Patch("Lawn", "ParkGrass", -30, 3, 45, 80, 0.006));
  g.Add(Patch("Terminus", "Road", -5, 0, 5, 3.6, 0.0));
  g.Add(Piece("Buffer", "box", "ParkKerb", {0, 0.1, 3.7}, {10, 0.2, 0.3}));
  g.Add(Patch("ForeCourt", "ParkPlaza", -6, 3.85, 24, kFrontZ, 0.014));
  g.Add(Patch("TollPlaza", "ParkPlaza", 5.2, -10, 18, 3.85, 0.014));
  g.Add(Patch("Parking", "Road", -28, 2, -6.5, kFrontZ, 0.012));
  for (int i = 0; i < 6; ++i)
    g.Add(Patch(N("ParkingLine", i), "ParkKerb", -27 + 3.4 * i, 9.5, -26.8 + 3.4 * i, 13.8, 0.016));
  g.Add(Patch("Promenade", "ParkPath", kPromenadeX0, kFrontZ, kPromenadeX1, kBackZ, 0.02));
  // Walks across the park between the rows of ride lots.
  const double gap = 0.2;
  g.Add(Patch("FrontWalk", "ParkPath", kLeftX, kFrontZ, kRightX, kRows[0] - kLotHalf - gap, 0.018));
  g.Add(Patch("CrossWalkA", "ParkPath", kLeftX, kRows[0] + kLotHalf + gap, kRightX, kRows[1] - kLotHalf - gap, 0.018));
  g.Add(Patch("CrossWalkB", "ParkPath", kLeftX, kRows[1] + kLotHalf + gap, kRightX, kRows[2] - kLotHalf - gap, 0.018));
  g.Add(Patch("BackWalk", "ParkPath", kLeftX, kRows[2] + kLotHalf + gap, kRightX, kBackZ, 0.018));
  g.Add(LawnPatches());
  return g;
}

ParkNode Fence() {
  ParkNode f("Fence");
  f.Add(FenceRun("FrontLeft", {kLeftX, 0, kFrontZ}, {kExitX0, 0, kFrontZ}));
  f.Add(FenceRun("FrontMid", {kExitX1, 0, kFrontZ}, {kMidX - kArchHalf - 0.45, 0, kFrontZ}));
  f.Add(FenceRun("FrontRight", {kMidX + kArchHalf + 0.45, 0, kFrontZ}, {kRightX, 0, kFrontZ}));
  f.Add(FenceRun("Left", {kLeftX, 0, kFrontZ}, {kLeftX, 0, kBackZ}));
  f.Add(FenceRun("Right", {kRightX, 0, kFrontZ}, {kRightX, 0, kBackZ}));
  f.Add(FenceRun("Back", {kLeftX, 0, kBackZ}, {kRightX, 0, kBackZ}));
  ParkNode& exit = f.Add("ExitArch");
  exit.At({(kExitX0 + kExitX1) / 2, 0, kFrontZ});
  for (int side = 0; side < 2; ++side) {
    const double x = side ? 1.7 : -1.7;
    exit.Add(Piece(side ? "PostR" : "PostL", "box", "RideGreen", {x, 1.4, 0}, {0.3, 2.8, 0.3}))
        .Obstacle()
        .Solid({1, 1, 1});
  }
  exit.Add(Piece("Header", "box", "RideGreen", {0, 2.9, 0}, {3.8, 0.45, 0.35}));
  return f;
}

// The arch over the entrance: its model carries the park's name; the pillars are what stands in
// the way.
ParkNode EntranceArch() {
  ParkNode a("EntranceArch");
  a.At({kMidX, 0, kFrontZ}).Model("Models/Decor/EntranceArch");
  for (int side = 0; side < 2; ++side)
    a.Add(side ? "PillarR" : "PillarL")
        .At({side ? kArchHalf : -kArchHalf, 0, 0})
        .Solid({0.9, 6.4, 0.9}, {0, 3.2, 0})
        .Obstacle();
  return a;
}

// The toll gate beside the road's end: a striped booth, a canopy over the walkway and a barrier.
ParkNode TollBooth() {
  ParkNode t("TollBooth");
  t.At({9, 0, 0}).Model("Models/Park/TollBooth");
  t.Add("Booth").At({3.9, 0, 0.2}).Obstacle({1.8, 2.6, 2.2}, {0, 1.3, 0}).Solid({1.6, 2.6, 2.0}, {0, 1.3, 0});
  return t;
}

void FlowerBeds(ParkNode& s) {
  int bed = 0;
  auto flowers = [&](V3 at, double w, double d) { s.Add(FlowerBed(N("FlowerBed", bed++), at, w, d)); };
  flowers({kMidX, 0, 37.2}, 3.0, 1.4);
  flowers({kMidX, 0, 48.8}, 3.0, 1.4);
  flowers({2.2, 0, 12.2}, 2.4, 1.2);
  flowers({22, 0, 12.4}, 3.2, 1.2);
  flowers({kMidX, 0, 68.2}, 4.0, 1.2);
  flowers({-3.5, 0, 12.6}, 3.0, 1.2);
  flowers({18.5, 0, 9.5}, 2.4, 2.4);
}

// Flags along the fore-court's edge in the rides' colours, bunting strung between neighbours.
void Flags(ParkNode& s) {
  static const char* kColours[] = {"RideRed", "RideYellow", "RideBlue", "RidePurple", "RideGreen", "RideOrange"};
  const double xs[] = {-5.0, -1.5, 16.0, 19.5, 23.0};
  for (int i = 0; i < 5; ++i) {
    s.Add(Flag(N("Flag", i), {xs[i], 0, 4.4}, kColours[i % 6]));
    if (i && xs[i] - xs[i - 1] < 4) s.Add(N("Bunting", i)).At({xs[i - 1], 0, 4.4}).Model("Models/Decor/Bunting");
  }
  // The road's last stretch as an avenue: flags on both pavements with bunting between them,
  // off the walkable ground. On the right they stand behind the bus's door, clear of the
  // passengers' walk to the toll gate.
  static const char* kHues[] = {"Red", "Yellow", "Blue", "Purple", "Green", "Orange"};
  int n = 0;
  for (double x : {-6.6, 6.6})
    for (int i = 0; i < 3; ++i) {
      const double z = (x < 0 ? -12.0 : -19.0) + 3.5 * i;
      s.Add(N("AvenueFlag", n))
          .At({x, 0, z})
          .Yaw(x < 0 ? 0 : 180)
          .Model(std::string("Models/Decor/Flag") + kHues[n % 6]);
      if (i < 2) s.Add(N("AvenueBunting", n)).At({x, 0, z}).Yaw(-90).Model("Models/Decor/Bunting");
      ++n;
    }
}

// Visitors' cars in the car park beside the fore-court; the bus sees the nearest from the road's end.
void ParkedCars(ParkNode& s) {
  static const char* kColours[] = {"Blue", "Red", "Yellow", "White"};
  for (int i = 0; i < 4; ++i)
    s.Add(ParkedCar(N("Car", i), {-25.3 + 3.4 * (i + (i > 1 ? 2 : 0)), 0, 11.6}, 0, kColours[i]));
}

ParkNode Scenery() {
  ParkNode s("Scenery");
  int n = 0;
  auto tree = [&](V3 at, double height) {
    const bool pine = n % 3 == 1;  // every third a pine, for a varied skyline
    s.Add(Tree(N("Tree", n), at, height, pine));
    ++n;
  };
  for (double z = 17; z < kBackZ - 1; z += 6) {
    tree({kLeftX + 1.2, 0, z}, 3.6);
    tree({kRightX - 1.2, 0, z + 3}, 3.4);
  }
  for (double x = kLeftX + 2; x < kRightX; x += 5.5) tree({x, 0, kBackZ + 2.5}, 4.2);
  for (double z = kFrontZ + 4; z < kBackZ; z += 7) {
    tree({kLeftX - 2.5, 0, z}, 4.0);
    tree({kRightX + 2.5, 0, z + 2}, 4.2);
  }
  const V3 outside[] = {{-5, 0, 12.8}, {26, 0, 11}, {20, 0, -6}, {22, 0, 2}, {-30, 0, 6}, {-8, 0, -4}, {33, 0, 8}};
  for (const V3& p : outside) tree(p, 3.8);
  int lamp = 0;
  for (double z : {17.0, 34.5, 51.5, 68.0}) {
    s.Add(Lamp(N("Lamp", lamp++), {kPromenadeX0 + 0.3, 0, z}));
    s.Add(Lamp(N("Lamp", lamp++), {kPromenadeX1 - 0.3, 0, z}));
  }
  s.Add(Lamp(N("Lamp", lamp++), {2.5, 0, 5.5}));
  s.Add(Lamp(N("Lamp", lamp++), {17.5, 0, 6.5}));
  int bench = 0;
  for (double x : {-6.0, 0.0, 18.0, 24.0}) {
    s.Add(Bench(N("Bench", bench++), {x, 0, kRows[0] + kLotHalf + 0.8}, 180));
    s.Add(Bench(N("Bench", bench++), {x, 0, kRows[2] - kLotHalf - 0.8}, 0));
  }
  s.Add(Bench(N("Bench", bench++), {20, 0, 7}, 180));
  s.Add(Fountain("Fountain", {kMidX, 0, 34.5}));
  FlowerBeds(s);
  Flags(s);
  tree({24, 0, 6}, 3.6);
  ParkedCars(s);
  return s;
}

// The toll money hub beside the booth and the trigger the passengers walk through.
void Toll(ParkNode& root) {
  root.Add("TollGate").At({9, 0, 0}).Trigger({5.4, 2.5, 3.6}, {0, 1.25, 0});
  root.Add("TollHub").At({14.8, 0, -3.4}).Add(HubMat(2.2, 2.6));
}

}  // namespace

ParkNode ParkGrounds() {
  ParkNode g("ParkGrounds");
  g.Component(ParkMaterials());
  g.Add(Ground());
  g.Add(Fence());
  g.Add(EntranceArch());
  g.Add(TollBooth());
  Toll(g);
  g.Add(Scenery());
  return g;
}

}  // namespace parkgen
