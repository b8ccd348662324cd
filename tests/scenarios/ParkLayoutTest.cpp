// The park as laid out in the shipped game scene: every level's road ends where its passengers
// walk through the toll gate and runs clear of the park's walls; the rides' seats move with their
// animation; the places visitors walk to lie on the walkable ground and can be reached from the
// waiting area in front of the entrance.
#include "tests/scenarios/GameSceneTest.h"

#include <string>
#include <vector>

#include "app/parkgen/ParkLayout.h"
#include "bus/PathRoute.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/BoxCollider.h"

namespace {

// Loads the shipped scene with an empty save for each test. The helpers resolve layout paths to
// live objects and compare positions with collider boxes seen from above.
struct ParkLayout : GameSceneTest {
  void SetUp() override {
    OpenSave("parklayout", 3);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    eng::Engine::Tick();
  }

  // A path from a scene root; slots leave their group when they are made, so a path through one
  // also resolves from the slot itself ("ParkWild/Slots/Slot201/Carousel" from "Slot201").
  static eng::Transform* Find(const std::string& path) {
    // Tries the whole path first, then drops one leading name per round. For
    // "ParkWild/Slots/Slot201/Carousel" the lookup under ParkWild fails once the slot has left, no
    // root is called "Slots", and the third round finds root "Slot201" with "Carousel" below it.
    for (size_t from = 0; from != std::string::npos;) {
      const size_t slash = path.find('/', from);
      const std::string first = path.substr(from, slash == std::string::npos ? std::string::npos : slash - from);
      for (eng::GameObject* g : eng::World::Get().objects) {
        // Only live root objects may match the first name. If a root matches but lacks the rest of
        // the path, the search goes on to other roots of that name.
        if (g->isTemplate() || g->transform()->parent() || g->name != first) continue;
        if (slash == std::string::npos) return g->transform();
        if (eng::Transform* t = g->transform()->Find(path.substr(slash + 1))) return t;
      }
      from = slash == std::string::npos ? std::string::npos : slash + 1;
    }
    return nullptr;
  }
  // A path that resolves to nothing is recorded as a failure and gives the origin, so the test
  // goes on and reports the other places too.
  static eng::Vec3 At(const parkgen::Json& path) {
    eng::Transform* t = Find(path.get<std::string>());
    EXPECT_TRUE(t) << path;
    return t ? t->position() : eng::Vec3(0);
  }

  // World-space bounds of a box collider (its corners through the object's transform).
  static void Bounds(const eng::BoxCollider& box, eng::Vec3& lo, eng::Vec3& hi) {
    // The bounds start inside out, so the first corner sets both of them.
    lo = eng::Vec3(1e9f);
    hi = eng::Vec3(-1e9f);
    // The three bits of `c` pick the sign on x, y and z: 5 is binary 101 and gives +x, -y, +z. All
    // eight corners are needed because a rotated box can have its extreme at any of them.
    for (int c = 0; c < 8; ++c) {
      const eng::Vec3 corner =
          box.center() + 0.5f * box.size() * eng::Vec3(c & 1 ? 1 : -1, c & 2 ? 1 : -1, c & 4 ? 1 : -1);
      const eng::Vec3 w = box.transform()->TransformPoint(corner);
      lo = glm::min(lo, w);
      hi = glm::max(hi, w);
    }
  }
  // Height is ignored. A positive margin widens the box on all four sides.
  static bool Inside(eng::Vec3 p, eng::Vec3 lo, eng::Vec3 hi, float margin) {
    return p.x > lo.x - margin && p.x < hi.x + margin && p.z > lo.z - margin && p.z < hi.z + margin;
  }
};

}  // namespace

TEST_F(ParkLayout, EveryLevelsRoadEndsAtTheTollGateAndRunsClearOfThePark) {
  const eng::BoxCollider* toll = Find("ParkGrounds/TollGate")->gameObject()->GetComponent<eng::BoxCollider>();
  ASSERT_TRUE(toll && toll->isTrigger());
  eng::Vec3 tollLo, tollHi;
  Bounds(*toll, tollLo, tollHi);
  std::vector<eng::BoxCollider*> walls;
  // These pointers are kept while the levels are swapped below, so the park's objects have to
  // outlive each InitGame call.
  for (const char* root : {"ParkGrounds", "ParkWild"}) Find(root)->gameObject()->GetComponentsInChildren(walls, true);
  for (int lv = 1; lv <= 21; ++lv) {
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::GameObject* level = BusGameManager::inst->objLv();
    ASSERT_TRUE(level) << "level " << lv;
    eng::Transform* ending = level->transform()->Find("Finish/FinishTrigger/Ending");
    ASSERT_TRUE(ending) << "level " << lv;
    EXPECT_TRUE(Inside(ending->position(), tollLo, tollHi, 0))
        << "level " << lv << ": the passengers get off beside the toll gate";
    const std::vector<eng::Vec3> road = BusGameManager::inst->levelRoute()->FetchKeyPosInWorld();
    // The last route point has to meet the scene's fixed anchor, whichever level is built.
    EXPECT_LT(glm::length(road.back() - Find("EndAnchor")->position()), 0.01f) << "level " << lv;
    for (eng::BoxCollider* wall : walls) {
      // Triggers can be passed through. The toll gate is one, and the road is meant to end near
      // it.
      if (wall->isTrigger()) continue;
      eng::Vec3 lo, hi;
      Bounds(*wall, lo, hi);
      // A wall from x = 0 to 4 keeps road points out of -2.5 to 6.5, if they are also within its z
      // range. Boxes whose top is at 0.05 or lower are flat enough to drive over and do not count.
      for (const eng::Vec3& p : road)
        ASSERT_FALSE(Inside(p, lo, hi, 2.5f) && hi.y > 0.05f)
            << "level " << lv << ": the road passes " << wall->gameObject()->name << " at " << p.x << ", " << p.z;
    }
  }
}

TEST_F(ParkLayout, SeatsMoveWithTheirRidesAndFerrisCabinsStayUpright) {
  const parkgen::Json layout = parkgen::LayoutPaths();
  // Filled ride by ride and seat by seat; the loop after the wait reads it back with one running
  // index, so both loops must keep the same order.
  std::vector<eng::Vec3> before;
  for (const auto& ride : layout["rides"])
    for (const auto& seat : ride["seats"]) before.push_back(At(seat));
  Play(1.5f);
  size_t i = 0;
  for (const auto& ride : layout["rides"]) {
    EXPECT_GE(ride["seats"].size(), 6u) << ride["name"];
    for (const auto& seat : ride["seats"]) EXPECT_GT(glm::length(At(seat) - before[i++]), 0.1f) << seat;
  }
  for (int c = 0; c < 8; ++c) {
    eng::Transform* cabin = Find("ParkWild/Slots/Slot601/FerrisWheel/Ride/Wheel/Cabin" + std::to_string(c));
    ASSERT_TRUE(cabin);
    // The dot product is the cosine of the cabin's tilt, so the tolerance allows about 2.5 degrees
    // while the wheel turns.
    EXPECT_NEAR(glm::dot(cabin->up(), eng::Vec3(0, 1, 0)), 1, 1e-3) << c;
  }
}

TEST_F(ParkLayout, VisitorsPlacesLieOnTheWalkableGroundAndAreReachable) {
  // The walkable mesh has to exist before the queries below can mean anything.
  ASSERT_TRUE(eng::Navigation::EnsureMesh());
  EXPECT_GT(eng::Navigation::polygonCount(), 50);
  const parkgen::Json layout = parkgen::LayoutPaths();
  std::vector<parkgen::Json> places = {layout["spawn"], layout["camp"], layout["busStop"]};
  for (const auto& c : layout["waitingCentres"]) places.push_back(c);
  // The entrance is checked along with the rides because its record has the same keys.
  std::vector<parkgen::Json> rides = {layout["entrance"]};
  for (const auto& r : layout["rides"]) rides.push_back(r);
  for (const auto& r : rides) {
    for (const char* key : {"gate", "checker", "enter", "exit", "unlocker", "playerReset", "sit"})
      places.push_back(r[key]);
    for (const auto& p : r["places"]) places.push_back(p);
  }
  const eng::Vec3 from = At(layout["waitingCentres"][0]);
  for (const auto& p : places) {
    const eng::Vec3 at = At(p);
    // Both checks are needed: a spot can lie on walkable ground that is cut off from the waiting
    // area.
    EXPECT_TRUE(eng::Navigation::IsOnMesh(at, 0.3f)) << p << " is not on walkable ground";
    float length = 0;
    EXPECT_TRUE(eng::Navigation::PathLength(from, at, length)) << p << " cannot be reached from the entrance";
  }
}
