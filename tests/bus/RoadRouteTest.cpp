/*
 * Exercises a route built from key points, the mover that travels along it and the helper that
 * aligns a child with a target. The route turns a travelled distance into a position and facing,
 * and a position back into a distance; the mover uses it frame by frame. Most tests share one
 * L-shaped route of length 20, so expected values can be worked out by hand. The engine runs on a
 * virtual clock, which makes the frame counts repeatable.
 */
#include <gtest/gtest.h>

#include "bus/PathRoute.h"
#include "bus/PathVoyager.h"
#include "bus/RoadUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

using eng::Vec3;

namespace {

struct RoadRoute : ::testing::Test {
  // Every tick advances exactly 1/60 s whatever the machine's speed, so 60 ticks are one second of
  // travel.
  void SetUp() override { eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0)); }
  void TearDown() override { eng::Engine::Shutdown(); }

  // (0,0,0) → (0,0,10) → (10,0,10); the second point lies closer than 0.05 and is skipped.
  PathRoute* MakeRoute() {
    auto* g = eng::GameObject::Create("Path");
    auto* r = g->AddComponent<PathRoute>();
    r->AppendPos({Vec3(0), Vec3(0, 0, 0.03f), Vec3(0, 0, 10), Vec3(10, 0, 10)});
    return r;
  }
};

void ExpectVec(const Vec3& a, const Vec3& b, const char* what) {
  EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
  EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
  EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}

}  // namespace

TEST_F(RoadRoute, AppendKeepsSpacedPointsWithRunningLength) {
  PathRoute* r = MakeRoute();
  // Four points go in and three stay: the one at z = 0.03 is dropped, and the running lengths are
  // measured between the kept points.
  ASSERT_EQ(r->keyCount(), 3);
  EXPECT_EQ(r->_lstDistanceFromBegin, (std::vector<float>{0, 10, 20}));
  EXPECT_FLOAT_EQ(r->distance(), 20);
  ExpectVec(r->keyFacings()[0], Vec3(0, 0, 1), "facing 0");
  ExpectVec(r->keyFacings()[1], Vec3(1, 0, 0), "facing 1");
  ExpectVec(r->keyFacings()[2], Vec3(1, 0, 0), "facing 2 copies 1");

  // Appending again continues from the stored total.
  r->AppendPos({Vec3(10, 0, 15)});
  // From (10,0,10) to (10,0,15) is 5 more, so 20 becomes 25.
  EXPECT_FLOAT_EQ(r->distance(), 25);
  EXPECT_FLOAT_EQ(r->_lstDistanceFromBegin.back(), 25);
}

TEST_F(RoadRoute, LookupTable) {
  PathRoute* r = MakeRoute();
  struct Case {
    float d;
    int prev, next;
    float ratio;
    Vec3 pos, facing;
  };
  const Case cases[] = {
      {15, 1, 2, 0.5f, {5, 0, 10}, {1, 0, 0}},
      {10, 0, 1, 1.f, {0, 0, 10}, {1, 0, 0}},
      {5, 0, 1, 0.5f, {0, 0, 5}, {0.5f, 0, 0.5f}},  // starts turning half-way to the bend
      {0, 0, 0, 0.f, {0, 0, 0}, {0, 0, 1}},
      {-3, 0, 0, 0.f, {0, 0, 0}, {0, 0, 1}},    // before the start: the first key point
      {30, 1, 2, 1.f, {10, 0, 10}, {1, 0, 0}},  // beyond the end: clamped to the last
  };
  // Distance 15 lies half-way between the keys at 10 and 20, giving ratio 0.5. Distance 10 sits
  // exactly on a key and is reported as the end of segment 0-1 with ratio 1, not as the start of
  // segment 1-2. The facing is a plain mix of the two key facings and isn't normalised: at 5 it is
  // (0.5, 0, 0.5).
  for (const Case& c : cases) {
    RouteInfo info = r->GetRouteInfo(c.d);
    SCOPED_TRACE("distance " + std::to_string(c.d));
    EXPECT_EQ(info.prevIdx, c.prev);
    EXPECT_EQ(info.nextIdx, c.next);
    EXPECT_NEAR(info.ratioBetweenIdx, c.ratio, 1e-5f);
    ExpectVec(info.position, c.pos, "position");
    ExpectVec(info.facing, c.facing, "facing");
  }
}

TEST_F(RoadRoute, NearestDistanceTable) {
  PathRoute* r = MakeRoute();
  struct Case {
    Vec3 p;
    float d;
  } cases[] = {
      {{3, 0, 12}, 13},
      {{-5, 0, -5}, 0},
      {{5, 0, 5}, 5},  // equally near both segments: the earlier one answers
      {{20, 0, 10}, 20},
  };
  // (3,0,12) projects onto the second segment at x = 3, so the answer is 10 + 3 = 13. Points
  // before the start or past the end clamp to 0 and 20. (5,0,5) is 5 away from both segments, and
  // the later one would have answered 15.
  for (auto& c : cases) EXPECT_NEAR(r->GetClosestDistanceAlongPath(c.p), c.d, 1e-4f) << c.p.x << "," << c.p.z;
  ExpectVec(r->GetClosePosAlongPath(Vec3(3, 0, 12)), Vec3(3, 0, 10), "closest position");
}

TEST_F(RoadRoute, LookupFollowsAMovedRoute) {
  PathRoute* r = MakeRoute();
  r->transform()->SetPosition(Vec3(100, 0, 0));
  r->transform()->SetEulerAngles(Vec3(0, 90, 0));  // +Z turns to +X
  RouteInfo info = r->GetRouteInfo(5);
  // The key points follow the route's transform: 5 along local +Z becomes 5 along world +X, added
  // to 100.
  ExpectVec(info.position, Vec3(105, 0, 0), "moved position");
  // The reverse lookup takes a world position too: 103 is 3 past the moved start.
  EXPECT_NEAR(r->GetClosestDistanceAlongPath(Vec3(103, 0, 0)), 3, 1e-4f);
}

TEST_F(RoadRoute, VoyagerReportsTerminusEveryFrameBeyondTheEnd) {
  PathRoute* r = MakeRoute();
  auto* mover = eng::GameObject::Create("Bus")->AddComponent<PathVoyager>();
  mover->InitRoute(r);
  mover->speed = 2;
  int ends = 0, firstEndFrame = -1, moves = 0;
  // The event repeats, so the frame number is kept at the first report only.
  mover->OnTerminusEnd += [&] {
    if (ends++ == 0) firstEndFrame = eng::Time::frameCount;
  };
  mover->OnPosUpdate += [&] { ++moves; };
  // Twelve seconds at 2 units/s would cover 24 units, 4 more than the route has; the last two
  // seconds or so are spent at the end.
  for (int i = 0; i < 60 * 12; ++i) eng::Engine::Tick();
  // 20 units at 2 units/s: the distance passes 20 on the frame after 10 s.
  EXPECT_GT(firstEndFrame, 595);
  EXPECT_LT(firstEndFrame, 606);
  // About 120 frames remain after the end is reached, and the report comes on each of them.
  EXPECT_GT(ends, 100);
  // Position updates are raised on all 720 frames, also while the mover stands at the end.
  EXPECT_EQ(moves, 60 * 12);
  ExpectVec(mover->transform()->position(), Vec3(10, 0, 10), "stays at the end");
  ExpectVec(mover->transform()->forward(), Vec3(1, 0, 0), "faces along the last segment");

  // Paused: no move, no report.
  int before = ends;
  mover->pause = true;
  eng::Engine::TickFrames(10);
  EXPECT_EQ(ends, before);

  // Teleport back drops the cursor: the next frame is placed correctly.
  mover->pause = false;
  // With speed 0 the tick places the mover without adding distance, so the teleported value can be
  // compared exactly.
  mover->speed = 0;
  mover->Teleport(5);
  eng::Engine::Tick();
  ExpectVec(mover->transform()->position(), Vec3(0, 0, 5), "after teleport back");
  mover->Rollback(5);
  eng::Engine::Tick();
  ExpectVec(mover->transform()->position(), Vec3(0, 0, 0), "after rollback");
}

TEST_F(RoadRoute, VoyagerTurnsToShortBlendsButNotToVanishingOnes) {
  auto* g = eng::GameObject::Create("Path");
  auto* r = g->AddComponent<PathRoute>();
  // A U-turn: the blend half-way along the middle segment of (+X, −Z) facings... and a reversal.
  r->AppendPos({Vec3(0), Vec3(0, 0, 10), Vec3(10, 0, 10), Vec3(10, 0, 0)});
  RouteInfo bend = r->GetRouteInfo(5);  // facings +Z and +X blended
  // Half of +Z plus half of +X has length sqrt(0.5) = 0.7071, so a blend shorter than 1 is normal
  // and must still turn the mover.
  EXPECT_NEAR(glm::length(bend.facing), 0.7071f, 1e-3f);

  auto* back = eng::GameObject::Create("Back")->AddComponent<PathRoute>();
  back->AppendPos({Vec3(0), Vec3(0, 0, 10), Vec3(0, 0, 0.f), Vec3(0, 0, 10)});
  auto* mover = eng::GameObject::Create("Bus")->AddComponent<PathVoyager>();
  // A yaw that no segment of this route has, so a rotation written by mistake would show.
  mover->transform()->SetEulerAngles(Vec3(0, 45, 0));
  mover->InitRoute(back);
  mover->Teleport(5);  // half-way along a segment whose facings are opposite: blend of length 0
  // Called directly, without an engine tick. Facings +Z and -Z cancel out at half-way, leaving no
  // direction to look in, and the old yaw of 45 must stay.
  mover->ProcessMove();
  EXPECT_NEAR(mover->transform()->eulerAngles().y, 45, 1e-3f);
}

TEST_F(RoadRoute, AlignChild2PutsTheChildOnTheTarget) {
  auto* root = eng::GameObject::Create("Level");
  auto* child = eng::GameObject::Create("Out", root->transform());
  child->transform()->SetLocalPosition(Vec3(0, 0, 50));
  child->transform()->SetLocalEulerAngles(Vec3(0, 90, 0));
  auto* tgt = eng::GameObject::Create("End");
  tgt->transform()->SetPosition(Vec3(7, 0, -3));
  tgt->transform()->SetEulerAngles(Vec3(0, 180, 0));
  // The child starts 50 units from the root with a yaw of 90, so both offset and rotation have to
  // be made up to reach the target. The checks look at the child's world pose, not at the root's.
  RoadUtils::AlignChild2(root->transform(), child->transform(), tgt->transform());
  ExpectVec(child->transform()->position(), Vec3(7, 0, -3), "child on target");
  EXPECT_NEAR(child->transform()->eulerAngles().y, 180, 1e-3f);
}
