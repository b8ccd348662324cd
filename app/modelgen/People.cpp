// The people: passengers, walkers, park visitors, the avatar and the staff share five looks, one
// per passenger type. Each is a toy figure with a big head, its limbs on the bones that the
// animator swings and the ragdoll throws ("Pelvis", "UpperLeg.L", "LowerArm.R", "Head", ...), so
// every bone node carries the mesh of its own body part. The bones stand where the people's
// templates put them. The head and the torso carry far meshes with fewer faces, for the figures a
// few pixels tall that the park and the road show.
#include <cmath>
#include <vector>

#include "app/modelgen/Catalogue.h"

namespace modelgen {
namespace {

// Each type shows its own prop: hard hat, white hair and a cane, tie, cap and backpack, sun hat and camera.
enum class Prop { HardHat, Cane, Tie, Backpack, SunHat };

struct PersonSpec {
  const char* name;
  Prop prop;
  const char *skin, *top, *legs, *shoes, *extra;
  float chest;  // torso width: broad workers, slim students
};

const uint32_t kEye = Hex("#2b2d42"), kWhite = Hex("#f7f7f2"), kCap = Hex("#d8342c");

// The top half of a ball: hair, caps and hats over the head.
void Dome(MeshKit& k, Vec3 centre, Vec3 radii, uint32_t color) {
  k.Push(centre, Vec3(0), radii);
  k.Lathe(Vec3(0), 1, {{0, 1}, {0.71f, 0.71f}, {1, 0}}, 8, color, 0.5f);
  k.Pop();
}

// A flat disc seen from above (a brim).
void Disc(MeshKit& k, Vec3 centre, float radius, int sides, uint32_t color) {
  std::vector<Vec3> rim;
  for (int i = 0; i < sides; ++i) {
    const float a = 6.2831853f * (float(i) + 0.5f) / float(sides);
    rim.push_back(centre + Vec3(radius * std::sin(a), 0, radius * std::cos(a)));
  }
  k.Polygon(rim, {0, 1, 0}, color);
}

// The head in its bone's frame (the neck): a big faceted ball with two eyes looking ahead (+z).
eng::MeshData Head(const PersonSpec& s) {
  MeshKit k;
  const Vec3 r{0.17f, 0.18f, 0.17f};
  const Vec3 c{0, 0.17f, 0};
  k.Ball(c, r, 8, 5, Hex(s.skin));
  const float face = c.z + r.z * 0.885f + 0.004f;  // just in front of the ball's front facet
  for (float x : {-0.06f, 0.06f})
    k.Polygon({{x - 0.022f, c.y + 0.0f, face},
               {x + 0.022f, c.y + 0.0f, face},
               {x + 0.022f, c.y + 0.05f, face},
               {x - 0.022f, c.y + 0.05f, face}},
              {0, 0, 1}, kEye);
  const uint32_t extra = Hex(s.extra);
  switch (s.prop) {
    case Prop::HardHat:
      Dome(k, {0, c.y + 0.065f, 0}, {0.19f, 0.17f, 0.19f}, extra);
      Disc(k, {0, c.y + 0.07f, 0.02f}, 0.23f, 8, extra);
      break;
    case Prop::Cane:  // white hair
    case Prop::Tie:   // short dark hair
      Dome(k, {0, c.y + 0.06f, -0.015f}, {0.182f, 0.15f, 0.18f}, extra);
      break;
    case Prop::Backpack:  // a cap with its peak forward
      Dome(k, {0, c.y + 0.06f, 0}, {0.182f, 0.16f, 0.182f}, kCap);
      k.Box({0, c.y + 0.07f, 0.2f}, {0.22f, 0.03f, 0.12f}, kCap, 0);
      break;
    case Prop::SunHat:
      Disc(k, {0, c.y + 0.09f, 0}, 0.28f, 10, extra);
      k.Cylinder({0, c.y + 0.15f, 0}, 1, 0.15f, 0.12f, 8, extra);
      break;
  }
  return k.mesh;
}

// A ball of six sides in bands between latitudes (degrees, south pole first), each band in its own
// colour: the far head is skin below and hair or hat above, without a second shell for the hair.
// The upper half is `crown` times as tall, as hair and hats make a head.
void BandedBall(MeshKit& k, Vec3 centre, Vec3 radii, float crown, const std::vector<float>& latitudes,
                const std::vector<uint32_t>& colors) {
  constexpr int kSides = 6;
  auto at = [&](float lat, int side) {
    const float a = 6.2831853f * (float(side) + 0.5f) / kSides, l = lat * 0.0174533f;
    const float up = std::sin(l) * (lat > 0 ? crown : 1.0f);
    return centre + radii * Vec3(std::cos(l) * std::sin(a), up, std::cos(l) * std::cos(a));
  };
  for (size_t band = 0; band + 1 < latitudes.size(); ++band)
    for (int side = 0; side < kSides; ++side) {
      std::vector<Vec3> pts{at(latitudes[band], side), at(latitudes[band], side + 1), at(latitudes[band + 1], side + 1),
                            at(latitudes[band + 1], side)};
      if (latitudes[band] <= -90) pts.erase(pts.begin());  // a pole: a triangle
      if (latitudes[band + 1] >= 90) pts.pop_back();
      Vec3 mid(0);
      for (const Vec3& p : pts) mid += p;
      k.Polygon(pts, mid / float(pts.size()) - centre, colors[band]);
    }
}

// The head for a figure a few pixels tall: 36 faces of ball, the eyes, and the hat's brim or the
// cap's peak; the hair is the ball's upper bands.
eng::MeshData FarHead(const PersonSpec& s) {
  MeshKit k;
  const Vec3 r{0.17f, 0.18f, 0.17f}, c{0, 0.17f, 0};
  const uint32_t skin = Hex(s.skin), extra = Hex(s.extra), cap = kCap;
  const uint32_t top = s.prop == Prop::SunHat ? skin : s.prop == Prop::Backpack ? cap : extra;
  const float crown = s.prop == Prop::HardHat ? 1.25f : s.prop == Prop::SunHat ? 1.0f : 1.15f;
  BandedBall(k, c, r * 1.04f, crown, {-90, -30, 18, 60, 90}, {skin, skin, top, top});
  const float face = c.z + r.z * 1.04f * 0.81f + 0.006f;  // in front of the ball's front face
  for (float x : {-0.06f, 0.06f})
    k.Polygon({{x - 0.024f, c.y - 0.005f, face},
               {x + 0.024f, c.y - 0.005f, face},
               {x + 0.024f, c.y + 0.05f, face},
               {x - 0.024f, c.y + 0.05f, face}},
              {0, 0, 1}, kEye);
  switch (s.prop) {
    case Prop::HardHat: Disc(k, {0, c.y + 0.08f, 0.02f}, 0.23f, 6, extra); break;
    case Prop::Backpack:
      k.Polygon({{-0.11f, c.y + 0.1f, 0.14f},
                 {0.11f, c.y + 0.1f, 0.14f},
                 {0.11f, c.y + 0.08f, 0.27f},
                 {-0.11f, c.y + 0.08f, 0.27f}},
                {0, 1, 0}, cap);
      break;
    case Prop::SunHat:
      Disc(k, {0, c.y + 0.09f, 0}, 0.28f, 8, extra);
      k.Cylinder({0, c.y + 0.15f, 0}, 1, 0.15f, 0.12f, 6, extra);
      break;
    case Prop::Cane:
    case Prop::Tie: break;
  }
  return k.mesh;
}

// The torso in the spine's frame, with the type's prop on it.
eng::MeshData Torso(const PersonSpec& s, bool far) {
  MeshKit k;
  const uint32_t top = Hex(s.top);
  k.Box({0, 0.15f, 0}, {s.chest, 0.32f, 0.19f}, top, far ? 0.0f : 0.2f);  // far: no chamfers
  switch (s.prop) {
    case Prop::Tie:  // a white collar and a red tie on the jacket's front
      k.Polygon({{-0.05f, 0.31f, 0.097f}, {0.05f, 0.31f, 0.097f}, {0, 0.22f, 0.097f}}, {0, 0, 1}, kWhite);
      k.Polygon({{-0.022f, 0.25f, 0.098f}, {0.022f, 0.25f, 0.098f}, {0.022f, 0.1f, 0.098f}, {-0.022f, 0.1f, 0.098f}},
                {0, 0, 1}, Hex("#c0262d"));
      break;
    case Prop::Backpack: k.Box({0, 0.15f, -0.14f}, {0.22f, 0.24f, 0.1f}, Hex(s.extra), 0); break;
    case Prop::SunHat: k.Box({0, 0.2f, 0.11f}, {0.1f, 0.07f, 0.04f}, kEye, 0); break;  // the camera
    case Prop::HardHat:
    case Prop::Cane: break;
  }
  return k.mesh;
}

// An upper limb hangs down from its joint: `length` long, `width` across.
eng::MeshData Limb(float length, float width, uint32_t color) {
  MeshKit k;
  k.Box({0, -length * 0.5f, 0}, {width, length, width * 1.1f}, color, 0);
  return k.mesh;
}

eng::MeshData Shin(const PersonSpec& s) {
  MeshKit k;
  k.Box({0, -0.13f, 0}, {0.09f, 0.26f, 0.1f}, Hex(s.prop == Prop::SunHat ? s.skin : s.legs),
        0);  // the tourist wears shorts
  k.Box({0, -0.275f, 0.035f}, {0.1f, 0.06f, 0.18f}, Hex(s.shoes), 0);
  return k.mesh;
}

eng::MeshData Forearm(const PersonSpec& s, bool right) {
  MeshKit k;
  k.Box({0, -0.12f, 0}, {0.07f, 0.24f, 0.075f}, Hex(s.skin), 0);
  if (right && s.prop == Prop::Cane) {  // the granny's cane, from her hand to the ground
    k.Box({0, -0.5f, 0.06f}, {0.035f, 0.55f, 0.035f}, Hex("#8a5a3c"), 0);
  }
  return k.mesh;
}

// The clothes and the hair (or the hat) are tint slots, so each person can wear their own colours:
// 1 the top and the sleeves, 2 the trousers or the skirt, 3 the hair, the hard hat, the cap or
// the sun hat. Skin, eyes, shoes and props keep their colours.
void MarkTints(eng::MeshData& mesh, const PersonSpec& s) {
  const uint32_t top = Hex(s.top), legs = Hex(s.legs), hair = s.prop == Prop::Backpack ? kCap : Hex(s.extra);
  for (eng::MeshVertex& v : mesh.vertices) v.tint = v.color == top ? 1 : v.color == legs ? 2 : v.color == hair ? 3 : 0;
}

ModelDraft Person(const PersonSpec& s) {
  DraftBuilder d;
  const char* mat = "Person";
  const int body = d.Node("Body", -1, Vec3(0), {}, "");
  MeshKit hips;
  if (s.prop == Prop::Cane)
    hips.Lathe({0, 0.1f, 0}, 1, {{-0.42f, 0.2f}, {0, 0.15f}, {0.02f, 0}}, 6, Hex(s.legs), 0.5f);  // a skirt
  else
    hips.Box({0, 0.05f, 0}, {s.chest - 0.04f, 0.13f, 0.17f}, Hex(s.legs), 0);
  const int pelvis = d.Node("Pelvis", body, {0, 0.6f, 0}, hips.mesh, mat);
  for (int side : {-1, 1}) {
    const bool right = side > 0;
    const int leg = d.Node(right ? "RightLeg" : "LeftLeg", pelvis, {0.09f * float(side), 0, 0}, {}, "");
    const int upper = d.Node(right ? "UpperLeg.R" : "UpperLeg.L", leg, Vec3(0), Limb(0.3f, 0.11f, Hex(s.legs)), mat);
    d.Node(right ? "LowerLeg.R" : "LowerLeg.L", upper, {0, -0.3f, 0}, Shin(s), mat);
  }
  const int spine = d.Node("Spine", pelvis, {0, 0.1f, 0}, Torso(s, false), mat);
  d.Far(spine, Torso(s, true));
  for (int side : {-1, 1}) {
    const bool right = side > 0;
    const int arm = d.Node(right ? "RightArm" : "LeftArm", spine, {0.14f * float(side), 0.276f, 0}, {}, "");
    const int upper = d.Node(right ? "UpperArm.R" : "UpperArm.L", arm, Vec3(0), Limb(0.2f, 0.085f, Hex(s.top)), mat);
    d.Node(right ? "LowerArm.R" : "LowerArm.L", upper, {0, -0.2f, 0}, Forearm(s, right), mat);
  }
  d.Far(d.Node("Head", spine, {0, 0.3f, 0}, Head(s), mat), FarHead(s));
  for (ModelDraft::Node& n : d.draft.nodes) MarkTints(n.mesh, s);
  return d.draft;
}

}  // namespace

void AddPeople(Catalogue& c) {
  const PersonSpec people[] = {
      {"Worker", Prop::HardHat, "#e0ac82", "#f28c1e", "#3a4a6b", "#4a3020", "#ffd400", 0.31f},
      {"Granny", Prop::Cane, "#f1c9a5", "#8e5fb8", "#6d4a8f", "#3a3d4d", "#d9d9d9", 0.3f},
      {"Office", Prop::Tie, "#c58c5c", "#3d4a66", "#2f3540", "#2b2d42", "#3b2a20", 0.28f},
      {"Student", Prop::Backpack, "#8d5a3b", "#2fa36b", "#3b6fb5", "#eeeeee", "#ffd23f", 0.26f},
      {"Tourist", Prop::SunHat, "#f3d1b0", "#f25c8a", "#f2e2b0", "#7a5230", "#e8d27a", 0.3f},
  };
  for (const PersonSpec& p : people) c.push_back({std::string("Models/People/") + p.name, Person(p)});
}

}  // namespace modelgen
