// The park's furniture: trees, benches, lamps, fence panels, the rides' gates and kiosks, the
// money mats, the unlock spots, the bus stop and the toll booth. Each stands on the ground at its
// origin; the park's generator places them and keeps their colliders on its own objects.
#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

const uint32_t kTrunk = Hex("#8a5a3c"), kLeaf = Hex("#4f9d4a"), kLeafLight = Hex("#66b357"), kWood = Hex("#c98b4f");
const uint32_t kPole = Hex("#4a4e5a"), kGlobe = Hex("#fff3c4"), kWhite = Hex("#f7f4ee"), kDark = Hex("#2b2d42");
const uint32_t kRail = Hex("#c9a37a"), kPost = Hex("#f7f3e8"), kBulb = Hex("#fff6c8"), kPanel = Hex("#fffaf0");
const uint32_t kRed = Hex("#ff6b6b"), kYellow = Hex("#ffd23f"), kBlue = Hex("#4fc3f7"), kMetal = Hex("#b0b7bf");

// A tree 4 tall: a round crown or a pine's two cones; `far`, with fewer facets.
eng::MeshData Tree(bool pine, bool far) {
  MeshKit k;
  k.Cylinder({0, 1.2f, 0}, 1, 0.24f, 2.4f, far ? 4 : 6, kTrunk);
  if (pine) {
    k.Cone({0, 1.3f, 0}, 1.15f, 1.9f, far ? 5 : 8, kLeaf);
    k.Cone({0, 2.7f, 0}, 0.8f, 1.45f, far ? 5 : 8, kLeafLight);
  } else {
    k.Ball({0, 2.9f, 0}, {1.25f, 1.12f, 1.25f}, far ? 5 : 8, far ? 3 : 4, kLeaf);
    k.Ball({0.4f, 3.55f, -0.3f}, {0.7f, 0.6f, 0.7f}, far ? 4 : 7, far ? 3 : 4, kLeafLight);
  }
  return k.mesh;
}

// A bench along x, its back towards +z.
eng::MeshData Bench() {
  MeshKit k;
  k.Box({0, 0.45f, 0}, {1.6f, 0.1f, 0.5f}, kWood, 0.2f);
  k.Box({0, 0.8f, 0.22f}, {1.6f, 0.36f, 0.08f}, kWood, 0.2f);
  for (float x : {-0.65f, 0.65f}) k.Box({x, 0.22f, 0}, {0.1f, 0.44f, 0.45f}, kPole, 0);
  return k.mesh;
}

eng::MeshData Lamp() {
  MeshKit k;
  k.Cylinder({0, 0.1f, 0}, 1, 0.24f, 0.2f, 8, kPole);
  k.Cylinder({0, 1.5f, 0}, 1, 0.07f, 3.0f, 6, kPole);
  k.Ball({0, 3.15f, 0}, Vec3(0.28f), 8, 4, kGlobe);
  k.Cone({0, 3.38f, 0}, 0.24f, 0.26f, 8, kPole);
  return k.mesh;
}

// A picket fence 4 long along z and 1 high: three posts and two rails; runs stretch it to fit.
eng::MeshData FencePanel() {
  MeshKit k;
  for (float y : {0.3f, 0.75f}) k.Box({0, y, 0}, {0.08f, 0.1f, 4.0f}, kRail, 0);
  for (float z : {-1.95f, 0.0f, 1.95f}) {
    k.Box({0, 0.46f, z}, {0.16f, 0.92f, 0.16f}, kPost, 0);
    k.Cone({0, 0.92f, z}, 0.11f, 0.12f, 4, kPost);
  }
  return k.mesh;
}

// A ride's gate across an opening 2 wide, in the ride's colour, with bulbs along its header.
eng::MeshData Gate(uint32_t colour) {
  MeshKit k;
  const float width = 2.0f, x = width / 2 + 0.15f;
  for (float sx : {-x, x}) k.Box({sx, 1.3f, 0}, {0.3f, 2.6f, 0.3f}, colour, 0.15f);
  k.Box({0, 2.75f, 0}, {width + 0.9f, 0.45f, 0.4f}, colour, 0.15f);
  k.Box({0, 2.75f, -0.21f}, {width + 0.3f, 0.3f, 0.04f}, kPanel, 0);
  for (int i = 0; i < 5; ++i)
    k.Ball({-width / 2 - 0.2f + (width + 0.4f) * float(i) / 4, 3.04f, 0}, Vec3(0.1f), 4, 2, kBulb);
  return k.mesh;
}

// The conductor's open kiosk: a counter facing +x, a back wall, a striped roof and a chair.
eng::MeshData Booth(uint32_t colour) {
  MeshKit k;
  k.Box({0.7f, 0.5f, 0}, {0.3f, 1.0f, 1.4f}, colour, 0.1f);
  k.Box({0.71f, 0.7f, 0}, {0.32f, 0.16f, 1.42f}, kWhite, 0);
  k.Box({0, 1.1f, 0.72f}, {1.5f, 2.2f, 0.12f}, colour, 0.1f);
  for (float z : {-0.65f, 0.65f}) k.Box({0.7f, 1.6f, z}, {0.1f, 1.2f, 0.1f}, kWhite, 0);
  k.Box({0.05f, 2.3f, 0}, {1.8f, 0.16f, 1.8f}, colour, 0.2f);
  k.Box({0.05f, 2.42f, 0}, {1.6f, 0.08f, 1.6f}, kWhite, 0.2f);
  k.Box({0, 0.45f, 0}, {0.5f, 0.08f, 0.5f}, kWood, 0);
  k.Cylinder({0, 0.22f, 0}, 1, 0.04f, 0.44f, 4, kPole);
  k.Box({-0.22f, 0.72f, 0}, {0.06f, 0.5f, 0.5f}, kWood, 0);
  return k.mesh;
}

// The money mat, 1 × 1 (scaled to its place), with a dark rim and a coin mark.
eng::MeshData HubMat() {
  MeshKit k;
  k.Box({0, 0.015f, 0}, {1.07f, 0.03f, 1.07f}, kDark, 0);
  k.Box({0, 0.035f, 0}, {1.0f, 0.05f, 1.0f}, Hex("#e3cf9f"), 0.3f);
  k.Cylinder({0, 0.065f, 0}, 1, 0.2f, 0.02f, 10, Hex("#ffd23f"));
  return k.mesh;
}

// A square marked on the ground, 2.6 across: a light fill in a white frame.
eng::MeshData Spot(uint32_t fill) {
  MeshKit k;
  const float s = 2.6f, e = s / 2 - 0.1f;
  k.Box({0, 0.03f, 0}, {s - 0.2f, 0.02f, s - 0.2f}, fill, 0);
  for (int i = 0; i < 4; ++i) {
    const bool alongX = i < 2;
    const float off = i % 2 ? e : -e;
    k.Box(alongX ? Vec3{0, 0.045f, off} : Vec3{off, 0.045f, 0}, alongX ? Vec3{s, 0.04f, 0.2f} : Vec3{0.2f, 0.04f, s},
          Hex("#ffffff"), 0.2f);
  }
  return k.mesh;
}

// The park's bus stop: a striped pad and a pole with a round blue sign.
eng::MeshData BusStop() {
  MeshKit k;
  k.Box({0, 0.03f, 0}, {2.4f, 0.04f, 2.4f}, kYellow, 0.2f);
  k.Box({0, 0.05f, 0}, {1.8f, 0.04f, 1.8f}, kWhite, 0.2f);
  k.Cylinder({1.5f, 1.4f, 1.2f}, 1, 0.06f, 2.8f, 6, kPole);
  k.Cylinder({1.5f, 2.9f, 1.2f}, 2, 0.45f, 0.08f, 12, kBlue);
  k.Box({1.5f, 2.9f, 1.13f}, {0.5f, 0.3f, 0.04f}, kWhite, 0);
  return k.mesh;
}

// The toll booth beside the road's end: a canopy on four posts, a striped booth and the barrier.
eng::MeshData TollBooth() {
  MeshKit k;
  for (int i = 0; i < 4; ++i)
    k.Box({i % 2 ? 2.7f : -2.7f, 1.8f, i < 2 ? 1.7f : -1.7f}, {0.2f, 3.6f, 0.2f}, kWhite, 0.15f);
  k.Box({0, 3.75f, 0}, {6.2f, 0.35f, 4.2f}, kRed, 0.15f);
  k.Box({0, 3.75f, 0}, {6.3f, 0.12f, 4.3f}, kWhite, 0);
  k.Push({3.9f, 0, 0.2f});
  k.Box({0, 1.1f, 0}, {1.5f, 2.2f, 1.9f}, kWhite, 0.08f);
  for (int b = 0; b < 3; ++b) k.Box({0, 0.35f + 0.7f * float(b), 0}, {1.55f, 0.22f, 1.95f}, kRed, 0);
  k.Box({-0.76f, 1.6f, 0}, {0.04f, 0.7f, 1.3f}, kBlue, 0.1f);
  k.Box({0, 2.35f, 0}, {1.9f, 0.2f, 2.3f}, kRed, 0.2f);
  k.Pop();
  k.Box({3.0f, 0.55f, -1.9f}, {0.35f, 1.1f, 0.35f}, kDark, 0.15f);
  for (int i = 0; i < 5; ++i)
    k.Box({2.5f - 1.0f * float(i), 1.05f, -1.9f}, {1.0f, 0.16f, 0.16f}, i % 2 ? kWhite : kRed, 0);
  return k.mesh;
}

ModelDraft Single(eng::MeshData mesh) { return SingleBody(std::move(mesh), "Prop"); }

}  // namespace

void AddPark(Catalogue& c) {
  c.push_back({"Models/Park/Tree", SingleBody(Tree(false, false), "Prop", Tree(false, true))});
  c.push_back({"Models/Park/Pine", SingleBody(Tree(true, false), "Prop", Tree(true, true))});
  c.push_back({"Models/Park/Bench", Single(Bench())});
  c.push_back({"Models/Park/Lamp", Single(Lamp())});
  c.push_back({"Models/Park/FencePanel", Single(FencePanel())});
  const std::pair<const char*, const char*> colours[] = {
      {"Red", "#ff6b6b"},   {"Yellow", "#ffd23f"}, {"Blue", "#4fc3f7"}, {"Purple", "#7e57c2"},
      {"Green", "#66bb6a"}, {"Orange", "#ff9f43"}, {"Pink", "#ff8fb1"}};
  for (const auto& [name, hex] : colours) {
    c.push_back({std::string("Models/Park/Gate") + name, Single(Gate(Hex(hex)))});
    c.push_back({std::string("Models/Park/Booth") + name, Single(Booth(Hex(hex)))});
  }
  c.push_back({"Models/Park/HubMat", Single(HubMat())});
  c.push_back({"Models/Park/SpotRide", Single(Spot(Hex("#fff1b8")))});
  c.push_back({"Models/Park/SpotStaff", Single(Spot(Hex("#bfe8fb")))});
  c.push_back({"Models/Park/BusStop", Single(BusStop())});
  c.push_back({"Models/Park/TollBooth", Single(TollBooth())});
}

}  // namespace modelgen
