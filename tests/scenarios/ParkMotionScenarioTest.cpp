// The park moves as it plays: a visitor walking on the navmesh swings the legs and arms of its
// model and stands still when it stops, and every running ride turns or carries its model's
// moving parts.
#include "tests/scenarios/GameSceneTest.h"

#include <cmath>

#include "core/EmbeddedAssetHub.h"
#include "park/ParkPlayer.h"
#include "park/Tourist.h"
#include "park/TouristActor.h"
#include "platform/anim/Animator.h"
#include "platform/core/World.h"
#include "platform/nav/NavAgent.h"
#include "platform/render/MeshFilter.h"

namespace {

// Measures movement from outside, by comparing the transforms of limbs, ride parts and seats over
// time. The helpers find those parts by path or by name.
struct ParkMotion : GameSceneTest {
  void SetUp() override {
    OpenSave("parkmotion", 9);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    // Switched off before the first tick, so the player's avatar takes no part in what is
    // measured.
    if (ParkPlayer::inst) ParkPlayer::inst->gameObject()->SetActive(false);
    eng::Engine::Tick();
  }
  static eng::Transform* Wild(const std::string& path) {
    for (eng::GameObject* g : eng::World::Get().objects)
      if (!g->isTemplate() && !g->transform()->parent() && g->name == "ParkWild") return g->transform()->Find(path);
    return nullptr;
  }
  // Slots leave their group when they are made: "Slot201/Carousel" is found from the slot itself.
  static eng::Transform* FromRoot(const std::string& root, const std::string& path) {
    for (eng::GameObject* g : eng::World::Get().objects)
      if (!g->isTemplate() && !g->transform()->parent() && g->name == root) return g->transform()->Find(path);
    return nullptr;
  }
  // Searches depth first: a child's whole subtree is searched before its next sibling, and the
  // first match wins. The starting object itself is not considered.
  static eng::Transform* Below(eng::Transform* t, const std::string& name) {
    for (eng::Transform* c : t->children()) {
      if (c->gameObject()->name == name) return c;
      if (eng::Transform* found = Below(c, name)) return found;
    }
    return nullptr;
  }
  // Whether the object draws a mesh of a model (not an engine primitive).
  static bool DrawsModelMesh(eng::Transform* t) {
    // A null transform or an object without a mesh filter gives false, so the result of a failed
    // search can be passed straight in.
    const auto* f = t ? t->gameObject()->GetComponent<eng::MeshFilter>() : nullptr;
    // The ids below `Count` belong to the engine's primitives, so a model's mesh has an id from
    // there upwards.
    return f && f->meshId() >= eng::MeshId(eng::PrimitiveType::Count);
  }
};

TEST_F(ParkMotion, AWalkingVisitorSwingsItsModelsLegsAndArmsAndStandsStillWhenItStops) {
  // Set before the visitor is created, since it is a static value shared by the class and not a
  // setting of this one visitor.
  Tourist::cntMoneyInit = 40;
  eng::GameObject* obj =
      eng::Instantiate(EmbeddedAssetHub::inst->objTourist.Get(), Wild("Spawn")->position(), eng::Quat(1, 0, 0, 0));
  Tourist* t = obj->GetComponent<Tourist>();
  t->Init(nullptr);
  t->outlook()->InitOutlook();
  // The limbs are looked up only after the outlook has been set up, so they are those of the
  // finished figure.
  eng::Transform* leg = Below(t->transform(), "LeftLeg");
  eng::Transform* arm = Below(t->transform(), "RightArm");
  ASSERT_NE(leg, nullptr);
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(DrawsModelMesh(Below(leg, "UpperLeg.L"))) << "the thigh is the person model's";
  EXPECT_TRUE(DrawsModelMesh(Below(t->transform(), "Head")));
  // Turns an angle of 0 to 360 degrees into a signed one: 350 becomes -10. Without this a small
  // backward swing would look like a huge forward one, and the sign test below could not work.
  auto pitch = [](eng::Transform* b) {
    const float x = eng::EulerAngles(b->localRotation()).x;
    return x > 180 ? x - 360 : x;
  };
  const auto* agent = obj->GetComponent<eng::NavAgent>();
  ASSERT_NE(agent, nullptr);
  const eng::Animator* anm = obj->GetComponentInChildren<eng::Animator>();
  ASSERT_NE(anm, nullptr);
  // The extremes start at 0, the hanging pose, so the minimum cannot end above it nor the maximum
  // below it.
  float legMin = 0, legMax = 0, armMin = 0, armMax = 0, stillSwing = 0;
  int walking = 0, still = 0;
  for (int i = 0; i < 60 * 40; ++i) {
    eng::Engine::Tick();
    const float speed = glm::length(agent->velocity());
    // Frames fall into three groups: walking, settled in Idle, and the rest. Slow frames in which
    // the animation is still blending are left out, because the legs may still be swinging then.
    if (speed > 0.5f) {
      ++walking;
      legMin = std::min(legMin, pitch(leg)), legMax = std::max(legMax, pitch(leg));
      armMin = std::min(armMin, pitch(arm)), armMax = std::max(armMax, pitch(arm));
    } else if (anm->GetCurrentStateInfo().IsName("Idle") && !anm->IsInTransition()) {
      ++still;  // once the walk has blended out, the legs hang
      stillSwing = std::max(stillSwing, std::fabs(pitch(leg)));
    }
  }
  ASSERT_GT(walking, 120) << "the visitor walked for at least two seconds";
  EXPECT_GT(legMax - legMin, 30.0f) << "the legs swing to and fro while walking";
  EXPECT_GT(armMax - armMin, 20.0f) << "the arms swing against the legs";
  // Negative only if the leg went to both sides: -20 and 25 give -500, while a leg that only went
  // forward gives 0 and fails.
  EXPECT_LT(legMin * legMax, 0.0f) << "forward and back";
  // Needed for the next check to mean something, as `stillSwing` stays 0 and would pass if no idle
  // frame was seen.
  ASSERT_GT(still, 30) << "the visitor stood idle a while (in the entrance's queue)";
  EXPECT_LT(stillSwing, 5.0f) << "standing, the legs hang still";
}

TEST_F(ParkMotion, EveryRunningRideMovesItsModelsPartsAndCarriesItsSeats) {
  // Each row names a slot, which is a scene root by now, and the path of a moving part below it.
  const struct {
    const char* ride;
    const char* part;
  } rides[] = {{"Slot201", "Carousel/Ride/Rotor"},    {"Slot301", "Teacups/Ride/Plate"},
               {"Slot401", "Swings/Ride/Top"},        {"Slot501", "BumperCars/Ride/Car0"},
               {"Slot601", "FerrisWheel/Ride/Wheel"}, {"Slot701", "Coaster/Ride/Car0"}};
  // World pose of a part and its seat before the wait, stored in the order of the table so that
  // one index serves both.
  struct Before {
    eng::Transform *part, *seat;
    eng::Vec3 at, seatAt;
    eng::Quat turn;
  };
  std::vector<Before> before;
  for (const auto& r : rides) {
    eng::Transform* part = FromRoot(r.ride, r.part);
    ASSERT_NE(part, nullptr) << r.ride << "/" << r.part;
    ASSERT_TRUE(part->gameObject()->activeInHierarchy()) << r.ride << " is not running";
    // Searched below the moving part, so finding it also shows that the seat hangs from that part.
    eng::Transform* seat = Below(part, "Seat0");
    ASSERT_NE(seat, nullptr) << r.part;
    EXPECT_TRUE(DrawsModelMesh(part)) << r.ride << "/" << r.part << " draws the ride model's part";
    before.push_back({part, seat, part->position(), seat->position(), part->rotation()});
  }
  Play(1.5f);
  for (size_t i = 0; i < before.size(); ++i) {
    const Before& b = before[i];
    const float moved = glm::distance(b.part->position(), b.at);
    // Angle between the two rotations. The absolute value is needed because a quaternion and its
    // negative are the same rotation, and the cap at 1 keeps rounding from making acos return NaN.
    // A dot product of 0.9962 gives about 10 degrees.
    const float turned = glm::degrees(2 * std::acos(std::min(1.0f, std::fabs(glm::dot(b.part->rotation(), b.turn)))));
    // Either is enough: a part spinning about its own centre hardly changes position, and one
    // carried along a track may hardly turn.
    EXPECT_TRUE(moved > 0.3f || turned > 10)
        << rides[i].ride << ": " << rides[i].part << " moved " << moved << " m and turned " << turned << " degrees";
    // Compared in world space, so a seat that is fixed to its part still counts as moving when the
    // part carries it.
    EXPECT_GT(glm::distance(b.seat->position(), b.seatAt), 0.2f) << rides[i].ride << ": the seats ride along";
  }
}

}  // namespace
