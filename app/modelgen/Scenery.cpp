// Roadside props for the five themes, in the themes' lower-saturation scenery colours, so the
// bus, the stations and the traffic stay the brightest things on screen.
#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

const uint32_t kTrunk = Hex("#8a6a4a"), kLeaf = Hex("#4f9d4a"), kLeafLight = Hex("#6fb35e"), kStone = Hex("#a9a9a0");
const uint32_t kWhite = Hex("#f2f0ea"), kDark = Hex("#4a4e5a"), kGlass = Hex("#9fc9e0");

// Trees and bushes have far meshes of fewer facets (`far`), for the far end of the road.
eng::MeshData Tree(bool far) {
  MeshKit k;
  // Stands on the ground, as the kit centres a cylinder: 1.8 tall with its middle at 0.9. The
  // crown reaches down to 1.3 and hides the trunk's top. `far` changes only the facet counts, so
  // both meshes keep the same size and place.
  k.Cylinder({0, 0.9f, 0}, 1, 0.22f, 1.8f, far ? 4 : 6, kTrunk);
  k.Ball({0, 2.6f, 0}, {1.5f, 1.3f, 1.5f}, far ? 5 : 7, far ? 3 : 4, kLeaf);
  k.Ball({0.5f, 3.3f, 0.3f}, Vec3(0.8f), far ? 4 : 6, far ? 3 : 4, kLeafLight);
  return k.mesh;
}

// The lower cone starts at 1.0, under the trunk's top at 1.2, and the upper one at 2.1, inside the
// lower one's tip at 3.0, so no gap shows between them.
eng::MeshData Pine(bool far) {
  MeshKit k;
  k.Cylinder({0, 0.6f, 0}, 1, 0.2f, 1.2f, far ? 4 : 6, kTrunk);
  k.Cone({0, 1.0f, 0}, 1.4f, 2.0f, far ? 5 : 7, Hex("#3f8a4f"));
  k.Cone({0, 2.1f, 0}, 1.05f, 1.8f, far ? 5 : 7, Hex("#4a9a58"));
  return k.mesh;
}

// Both balls reach a little below the ground, which hides their round undersides.
eng::MeshData Bush(bool far) {
  MeshKit k;
  k.Ball({0, 0.45f, 0}, {0.9f, 0.6f, 0.8f}, far ? 5 : 7, far ? 3 : 4, kLeafLight);
  k.Ball({0.6f, 0.35f, 0.2f}, Vec3(0.5f), far ? 4 : 6, 3, kLeaf);
  return k.mesh;
}

eng::MeshData Rock() {
  MeshKit k;
  k.Ball({0, 0.3f, 0}, {1.0f, 0.6f, 0.8f}, 5, 3, kStone);
  k.Ball({0.7f, 0.2f, 0.3f}, {0.5f, 0.35f, 0.5f}, 5, 3, Hex("#bdbdb4"));
  return k.mesh;
}

// The arm and its lamp reach towards -X, the side on which the houses have their road.
eng::MeshData Lamp() {
  MeshKit k;
  k.Cylinder({0, 2.2f, 0}, 1, 0.09f, 4.4f, 6, kDark);
  k.Box({-0.5f, 4.4f, 0}, {1.1f, 0.12f, 0.12f}, kDark, 0);
  k.Box({-1.0f, 4.3f, 0}, {0.5f, 0.16f, 0.3f}, Hex("#fff3b0"), 0.2f);
  return k.mesh;
}

// A fence piece 4 m long along Z.
eng::MeshData Fence(const char* color) {
  MeshKit k;
  const uint32_t c = Hex(color);
  // The end posts stop at 1.97, just inside the rails' 2.0, so pieces set 4 m apart meet rail to
  // rail without their posts touching.
  for (float z : {-1.9f, 0.0f, 1.9f}) k.Box({0, 0.55f, z}, {0.14f, 1.1f, 0.14f}, c, 0.15f);
  for (float y : {0.4f, 0.85f}) k.Box({0, y, 0}, {0.08f, 0.14f, 4.0f}, c, 0.1f);
  return k.mesh;
}

// A house or shop facing -X (the road), `w` wide along the road.
eng::MeshData House(const char* wallColor, const char* roofColor, bool shop) {
  MeshKit k;
  const uint32_t wall = Hex(wallColor), roof = Hex(roofColor);
  // `d` is the depth along X and `w` the width along Z. Panes and doors are centred just beyond -d
  // / 2, so they stand proud of the wall instead of flickering in its plane.
  const float w = shop ? 6.0f : 5.0f, d = 5.0f, h = shop ? 3.6f : 3.0f;
  k.Box({0, h * 0.5f, 0}, {d, h, w}, wall, 0.04f);
  if (shop) {
    k.Box({-d * 0.5f - 0.05f, 1.3f, 0}, {0.08f, 1.8f, w - 1.4f}, kGlass, 0.1f);
    // Six awning strips, each 1 wide, at -2.5 to 2.5 fill the shop's width of 6 exactly; another
    // width needs another count. They alternate between the roof colour and white.
    for (int i = 0; i < 6; ++i)
      k.Box({-d * 0.5f - 0.6f, 2.75f, -w * 0.5f + 0.5f + float(i)}, {1.2f, 0.12f, 1.0f}, i % 2 ? kWhite : roof, 0);
    k.Box({0, h + 0.15f, 0}, {d + 0.2f, 0.3f, w + 0.2f}, Shade(wall, 0.85f), 0.2f);
  } else {
    k.Push({0, h, 0});
    // Profile points are height and radius, so four sides narrowing from 3.9 to 0 make a pyramid
    // 2.2 high. A square with corners 3.9 out is about 5.5 wide, which leaves small eaves over the
    // 5 by 5 walls.
    k.Lathe(Vec3(0), 1, {{0, 3.9f}, {2.2f, 0}}, 4, roof, 0.5f);
    k.Pop();
    k.Box({-d * 0.5f - 0.04f, 1.0f, 0}, {0.08f, 2.0f, 1.0f}, Hex("#8a5a3a"), 0.1f);
    for (float z : {-1.6f, 1.6f}) k.Box({-d * 0.5f - 0.04f, 1.8f, z}, {0.08f, 0.9f, 0.9f}, kGlass, 0.1f);
  }
  return k.mesh;
}

eng::MeshData Palm() {
  MeshKit k;
  // Each trunk piece is 0.95 tall but only 0.9 above the last, so they overlap while shifting 0.08
  // towards +X and thinning from 0.2 to 0.12. The leaves below start where the top piece ends,
  // near x 0.35 and 4.6 up.
  for (int i = 0; i < 5; ++i)
    k.Cylinder({0.08f * float(i), 0.5f + 0.9f * float(i), 0}, 1, 0.2f - 0.02f * float(i), 0.95f, 6, Hex("#b08a5a"));
  for (int i = 0; i < 6; ++i) {
    k.Push({0.35f, 4.6f, 0}, {-35, 60.0f * float(i), 0});
    // Centred half its length out, so the leaf begins at the crown and turns about it.
    k.Box({0, 0, 1.2f}, {0.7f, 0.08f, 2.4f}, Hex("#3f9b57"), 0.2f);
    k.Pop();
  }
  return k.mesh;
}

eng::MeshData Umbrella(const char* color) {
  MeshKit k;
  k.Cylinder({0, 1.2f, 0}, 1, 0.06f, 2.4f, 6, kWhite);
  // The canopy starts at 2.1 and peaks at 2.65, so it covers the top of the 2.4 pole.
  k.Lathe({0, 2.1f, 0}, 1, {{0, 1.6f}, {0.55f, 0}}, 8, Hex(color));
  k.Box({1.3f, 0.15f, 0}, {0.9f, 0.3f, 2.0f}, Hex("#ffffff"), 0.2f);
  return k.mesh;
}

// A pool of water lying on the ground, 10 × 6.
eng::MeshData Water() {
  MeshKit k;
  // The scale stretches a round disc of radius 1 into an oval. The water's oval is smaller and its
  // top higher, 0.14 against 0.11, so the sand shows only as a rim.
  k.Push(Vec3(0), Vec3(0), {5.2f, 1, 3.2f});
  k.Cylinder({0, 0.06f, 0}, 1, 1, 0.1f, 16, Hex("#e9dcae"));
  k.Pop();
  k.Push(Vec3(0), Vec3(0), {4.6f, 1, 2.7f});
  k.Cylinder({0, 0.09f, 0}, 1, 1, 0.1f, 16, Hex("#3fc1e0"));
  k.Pop();
  return k.mesh;
}

eng::MeshData Barn() {
  MeshKit k;
  const uint32_t red = Hex("#c94c4c");
  k.Box({0, 2.0f, 0}, {5.5f, 4.0f, 7.0f}, red, 0.04f);
  k.Push({0, 4.0f, 0}, {0, 0, 0}, {1, 1, 1});
  // Three sides turned about Z make a long triangular roof. The points of radius 0 close both
  // ends, and at 7.2 long it overhangs the walls by 0.1 at each end.
  k.Lathe(Vec3(0), 2, {{-3.6f, 0}, {-3.6f, 3.2f}, {3.6f, 3.2f}, {3.6f, 0}}, 3, Hex("#8a3a3a"), 0.75f);
  k.Pop();
  k.Box({-2.8f, 1.5f, 0}, {0.1f, 3.0f, 2.6f}, kWhite, 0.1f);
  // Sits slightly further out than the white door, so the bar shows on top of it.
  k.Box({-2.85f, 1.5f, 0}, {0.1f, 2.6f, 0.2f}, red, 0);
  return k.mesh;
}

eng::MeshData Hay() {
  MeshKit k;
  // Lying along Z with its radius equal to its height, the bale just touches the ground; the
  // second is 1.6 further on, which leaves it about 0.1 clear.
  k.Cylinder({0, 0.75f, 0}, 2, 0.75f, 1.4f, 10, Hex("#e8c35a"), 0.12f);
  k.Cylinder({1.6f, 0.75f, 0.3f}, 2, 0.75f, 1.4f, 10, Hex("#dcb64f"), 0.12f);
  return k.mesh;
}

eng::MeshData Hall() {
  MeshKit k;
  const uint32_t wall = Hex("#b0b7bf");
  k.Box({0, 2.5f, 0}, {7, 5, 10}, wall, 0.03f);
  for (int i = 0; i < 3; ++i) k.Box({0, 5.4f, -3.3f + 3.3f * float(i)}, {7.2f, 0.8f, 3.0f}, Shade(wall, 0.85f), 0.3f);
  k.Box({-3.52f, 1.6f, 0}, {0.06f, 3.2f, 3.0f}, Hex("#e8a84a"), 0.05f);
  // The chimney begins at 3.5, inside the hall, and ends at 9.5; the white band covers its rim.
  k.Cylinder({2.0f, 6.5f, 3.5f}, 1, 0.6f, 6.0f, 8, Hex("#c96a4a"));
  k.Cylinder({2.0f, 9.3f, 3.5f}, 1, 0.66f, 0.5f, 8, kWhite);
  k.Cylinder({-3.7f, 1.2f, 0}, 2, 0.3f, 10.0f, 8, Hex("#6b8fb0"));
  return k.mesh;
}

eng::MeshData Crates() {
  MeshKit k;
  const uint32_t c = Hex("#e8a84a");
  k.Box({0, 0.6f, 0}, Vec3(1.2f), c, 0.08f);
  k.Box({1.3f, 0.6f, 0.2f}, Vec3(1.2f), Shade(c, 0.9f), 0.08f);
  // Rests at 1.8, half a crate above the lower ones' tops at 1.2, and bridges the gap between
  // them.
  k.Box({0.6f, 1.8f, 0.1f}, Vec3(1.2f), Shade(c, 1.08f), 0.08f);
  return k.mesh;
}

eng::MeshData Terminal() {
  MeshKit k;
  k.Box({0, 2.2f, 0}, {8, 4.4f, 14}, Hex("#e8eef5"), 0.04f);
  k.Box({-4.02f, 2.4f, 0}, {0.06f, 2.6f, 12.5f}, Hex("#6bb7f2"), 0.05f);
  k.Box({0, 4.7f, 0}, {8.6f, 0.6f, 14.6f}, Hex("#c9d6e3"), 0.2f);
  return k.mesh;
}

eng::MeshData Plane() {
  MeshKit k;
  const uint32_t body = Hex("#f5f5f5");
  // The fuselage runs along Z from -6 to 6, and the nose ball is centred on its front end. The
  // plane looks towards +Z, with the tail fins near -5.4.
  k.Cylinder({0, 2.0f, 0}, 2, 1.1f, 12.0f, 10, body, 0.5f);
  k.Ball({0, 2.0f, 6.0f}, {1.1f, 1.1f, 1.8f}, 10, 5, body);
  k.Box({0, 1.8f, 0.5f}, {15, 0.25f, 2.6f}, Hex("#dfe5ec"), 0.2f);
  k.Box({0, 2.4f, -5.3f}, {5, 0.2f, 1.4f}, Hex("#dfe5ec"), 0.2f);
  k.Box({0, 3.8f, -5.4f}, {0.25f, 2.8f, 1.8f}, Hex("#6bb7f2"), 0.2f);
  for (int side : {-1, 1}) k.Cylinder({float(side) * 3.6f, 1.3f, 1.0f}, 2, 0.5f, 1.8f, 8, Hex("#b0b7bf"));
  k.Box({0, 2.5f, 6.6f}, {1.4f, 0.4f, 0.6f}, Hex("#3d5a80"), 0.2f);
  return k.mesh;
}

eng::MeshData Tower() {
  MeshKit k;
  k.Cylinder({0, 4.0f, 0}, 1, 0.9f, 8.0f, 8, Hex("#e8eef5"));
  k.Cylinder({0, 8.6f, 0}, 1, 1.7f, 1.4f, 8, Hex("#6bb7f2"));
  k.Cylinder({0, 9.5f, 0}, 1, 1.8f, 0.4f, 8, Hex("#e8eef5"));
  return k.mesh;
}

eng::MeshData Cones() {
  MeshKit k;
  for (int i = 0; i < 3; ++i) {
    k.Box({0, 0.05f, 1.4f * float(i)}, {0.7f, 0.1f, 0.7f}, Hex("#ff9f43"), 0.1f);
    k.Cone({0, 0.1f, 1.4f * float(i)}, 0.3f, 0.8f, 8, Hex("#ff9f43"));
    // At this height the cone has narrowed to a radius of about 0.17, so a band of 0.2 shows all
    // round.
    k.Cylinder({0, 0.45f, 1.4f * float(i)}, 1, 0.2f, 0.12f, 8, kWhite);
  }
  return k.mesh;
}

ModelDraft Single(eng::MeshData mesh) { return SingleBody(std::move(mesh), "Scenery"); }

}  // namespace

void AddScenery(Catalogue& c) {
  // These props have one mesh for every distance, unlike the tree, pine and bush, which bring a
  // far mesh of their own. The names become the last part of the resource path.
  const std::pair<const char*, eng::MeshData> props[] = {
      {"Rock", Rock()},
      {"Lamp", Lamp()},
      {"FenceWhite", Fence("#f5f0e0")},
      {"FenceWood", Fence("#b08a5a")},
      {"HouseA", House("#f2b8a0", "#c96a5a", false)},
      {"HouseB", House("#a8d0ef", "#5a7fa8", false)},
      {"ShopA", House("#f2d99b", "#f28f6b", true)},
      {"ShopB", House("#b9e0c9", "#6bb7f2", true)},
      {"Palm", Palm()},
      {"UmbrellaRed", Umbrella("#ff6b6b")},
      {"UmbrellaYellow", Umbrella("#ffd23f")},
      {"Water", Water()},
      {"Barn", Barn()},
      {"Hay", Hay()},
      {"Hall", Hall()},
      {"Crates", Crates()},
      {"Terminal", Terminal()},
      {"Plane", Plane()},
      {"Tower", Tower()},
      {"Cones", Cones()},
  };
  c.push_back({"Models/Scenery/Tree", SingleBody(Tree(false), "Scenery", Tree(true))});
  c.push_back({"Models/Scenery/Pine", SingleBody(Pine(false), "Scenery", Pine(true))});
  c.push_back({"Models/Scenery/Bush", SingleBody(Bush(false), "Scenery", Bush(true))});
  for (const auto& [name, mesh] : props) c.push_back({std::string("Models/Scenery/") + name, Single(mesh)});
}

}  // namespace modelgen
