// Stations, the toll gate at the road's end and the depot at its start.
#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

const uint32_t kPost = Hex("#8d99ae"), kWhite = Hex("#f7f7f2"), kDark = Hex("#3a3d4d"), kGlass = Hex("#bfe6ff");
const uint32_t kWood = Hex("#c98b4f"), kRed = Hex("#ff6b6b"), kYellow = Hex("#ffd23f"), kBlue = Hex("#4fc3f7");

// A bench along Z, seat 0.45 high.
void Bench(MeshKit& k, Vec3 at, float length) {
  k.Box(at + Vec3(0, 0.45f, 0), {0.5f, 0.1f, length}, kWood, 0.2f);
  k.Box(at + Vec3(0.22f, 0.75f, 0), {0.08f, 0.45f, length}, kWood, 0.2f);
  for (float z : {-length * 0.4f, length * 0.4f}) k.Box(at + Vec3(0, 0.2f, z), {0.4f, 0.4f, 0.08f}, kDark, 0);
}

// The shelter stands on the kerb side, its open face towards the road (-X), 6 long.
eng::MeshData Station() {
  MeshKit k;
  k.Box({0, 0.06f, 0}, {2.6f, 0.12f, 6.6f}, Hex("#d9d4c7"), 0.2f);
  for (float z : {-2.8f, 2.8f}) {
    k.Box({0.9f, 1.35f, z}, {0.14f, 2.5f, 0.14f}, kPost, 0.2f);
    k.Box({-0.9f, 1.35f, z}, {0.14f, 2.5f, 0.14f}, kPost, 0.2f);
  }
  k.Box({0.95f, 1.35f, 0}, {0.06f, 2.0f, 5.4f}, kGlass, 0.1f);
  k.Box({0.95f, 2.2f, 0}, {0.08f, 0.4f, 5.5f}, kBlue, 0.1f);
  k.Box({0, 2.7f, 0}, {2.3f, 0.22f, 6.4f}, kRed, 0.25f);
  k.Box({-1.1f, 2.62f, 0}, {0.12f, 0.1f, 6.4f}, kWhite, 0);
  Bench(k, {0.4f, 0.12f, 0}, 3.5f);
  // The stop's pole and round sign at the front end.
  k.Cylinder({-1.1f, 1.6f, 3.4f}, 1, 0.08f, 3.2f, 8, kPost);
  k.Cylinder({-1.1f, 3.1f, 3.4f}, 0, 0.5f, 0.1f, 14, kWhite);
  k.Cylinder({-1.1f, 3.1f, 3.4f}, 0, 0.38f, 0.14f, 14, Hex("#2f7de1"));
  return k.mesh;
}

// The park's toll gate over the road's end: two striped pillars and an arch with the name panel,
// a booth on the right and its barrier arm, raised for the bus.
eng::MeshData TollGate() {
  MeshKit k;
  for (int side : {-1, 1}) {
    for (int i = 0; i < 6; ++i)
      k.Box({float(side) * 6.8f, 0.45f + 0.9f * float(i), 0}, {1.1f, 0.9f, 1.1f}, i % 2 ? kWhite : kRed, 0.08f);
    k.Ball({float(side) * 6.8f, 5.9f, 0}, Vec3(0.75f), 10, 6, kYellow);
  }
  k.Box({0, 5.2f, 0}, {14.4f, 0.9f, 0.9f}, Hex("#ff9f43"), 0.15f);
  k.Box({0, 6.3f, 0}, {7.5f, 1.6f, 0.5f}, kWhite, 0.12f);
  k.Box({0, 6.3f, -0.2f}, {7.0f, 1.2f, 0.2f}, kRed, 0.1f);
  const uint32_t bulbs[] = {kYellow, kBlue, Hex("#66bb6a"), Hex("#7e57c2")};
  for (int i = 0; i < 11; ++i) k.Ball({-6.0f + 1.2f * float(i), 4.65f, -0.48f}, Vec3(0.16f), 6, 4, bulbs[i % 4]);
  // The booth, striped, with a window towards the road.
  k.Box({8.9f, 0.12f, 2.5f}, {3.0f, 0.24f, 3.0f}, Hex("#d9d4c7"), 0.1f);
  k.Box({8.9f, 1.4f, 2.5f}, {2.2f, 2.4f, 2.2f}, kWhite, 0.08f);
  for (int i = 0; i < 3; ++i) k.Box({8.9f, 0.7f + 0.8f * float(i), 2.5f}, {2.24f, 0.25f, 2.24f}, kRed, 0);
  k.Box({7.78f, 1.7f, 2.5f}, {0.06f, 0.9f, 1.4f}, kGlass, 0.1f);
  k.Box({8.9f, 2.75f, 2.5f}, {2.7f, 0.3f, 2.7f}, kYellow, 0.2f);
  k.Push({7.5f, 1.1f, 4.2f}, {0, 0, 60});
  k.Box({-3.0f, 0, 0}, {6.0f, 0.22f, 0.22f}, kWhite, 0.2f);
  for (int i = 0; i < 3; ++i) k.Box({-1.0f - 2.0f * float(i), 0, 0}, {0.7f, 0.24f, 0.24f}, kRed, 0);
  k.Pop();
  k.Box({7.5f, 0.55f, 4.2f}, {0.5f, 1.1f, 0.5f}, kDark, 0.2f);
  return k.mesh;
}

// The bus garage the road starts from: a hall with a wide door over the road's first metres.
eng::MeshData Depot() {
  MeshKit k;
  const uint32_t wall = Hex("#e8eef5"), roof = Hex("#6bb7f2");
  k.Box({-6.5f, 2.5f, 0}, {3, 5, 12}, wall, 0.05f);
  k.Box({6.5f, 2.5f, 0}, {3, 5, 12}, wall, 0.05f);
  k.Box({0, 5.4f, 0}, {16.5f, 1.0f, 12.5f}, roof, 0.08f);
  k.Box({0, 4.4f, 5.9f}, {10.2f, 1.0f, 0.4f}, wall, 0.1f);
  k.Box({0, 4.45f, 6.15f}, {5.0f, 0.6f, 0.1f}, Hex("#ff9f43"), 0.1f);
  for (int side : {-1, 1})
    for (float z : {-3.0f, 0.0f, 3.0f}) k.Box({float(side) * 8.02f, 2.6f, z}, {0.06f, 1.4f, 2.0f}, kGlass, 0.1f);
  k.Box({0, 0.02f, 0}, {10, 0.04f, 12}, Hex("#5a5e6a"), 0);
  return k.mesh;
}

ModelDraft Single(eng::MeshData mesh) { return SingleBody(std::move(mesh), "Prop"); }

}  // namespace

void AddPlaces(Catalogue& c) {
  c.push_back({"Models/Places/Station", Single(Station())});
  c.push_back({"Models/Places/TollGate", Single(TollGate())});
  c.push_back({"Models/Places/Depot", Single(Depot())});
}

}  // namespace modelgen
