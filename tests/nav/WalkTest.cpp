// One walker in a small fenced yard: around the fence, to the destination, stopping and going.
#include "tests/nav/NavFixture.h"

using namespace eng;

namespace {

// The fence across the way from (0, -6) to (0, 6): 12 long, 0.4 thick.
constexpr float kFenceHalfX = 6, kFenceHalfZ = 0.2f;

bool InsideFence(const Vec3& p, float margin) {
  return std::abs(p.x) < kFenceHalfX + margin && std::abs(p.z) < kFenceHalfZ + margin;
}

struct WalkTest : NavFixture {
  void SetUp() override {
    NavFixture::SetUp();
    Ground(30, 30);
    Fence("Fence", 0, 0, {2 * kFenceHalfX, 1.2f, 2 * kFenceHalfZ});
  }
};

TEST_F(WalkTest, WalksAroundTheFenceAndStopsWithinItsStoppingDistance) {
  NavAgent* a = Walker({0, 0, -6});
  a->SetStoppingDistance(0.5f);
  const Vec3 goal(0, 0, 6);
  ASSERT_TRUE(a->SetDestination(goal));
  EXPECT_TRUE(a->pathPending());
  EXPECT_FALSE(a->reachedDestination());
  float walked = 0;
  Vec3 last = Pos(a);
  const bool reached = PlayUntil(
      20, [&] { return a->reachedDestination(); },
      [&] {
        // The walker keeps clear of the fence by most of the mesh's walker radius on every frame.
        ASSERT_FALSE(InsideFence(Pos(a), 0.15f)) << "walked into the fence at " << Pos(a).x << ", " << Pos(a).z;
        walked += Flat(Pos(a), last);
        last = Pos(a);
      });
  ASSERT_TRUE(reached) << "still " << a->remainingDistance() << " to go";
  // The straight line is 12; around the end of the fence is well over 16.
  EXPECT_GT(walked, 16.0f);
  EXPECT_LE(Flat(Pos(a), goal), 0.5f + 0.05f);
  EXPECT_GT(Flat(Pos(a), goal), 0.3f) << "it stops at its stopping distance, not on the point";
  EXPECT_LE(a->remainingDistance(), 0.55f);
  EXPECT_NEAR(Pos(a).y, 0, 0.15f);
  // Standing: no velocity, no drift.
  const Vec3 stood = Pos(a);
  Play(1);
  EXPECT_LT(glm::length(a->velocity()), 1e-3f);
  EXPECT_LT(Flat(Pos(a), stood), 1e-3f);
  EXPECT_TRUE(a->reachedDestination());
}

TEST_F(WalkTest, FacesWhereItWalks) {
  NavAgent* a = Walker({-10, 0, -10});
  a->SetDestination({10, 0, -10});
  Play(1);
  const Vec3 v = a->velocity();
  ASSERT_GT(glm::length(v), 1.0f);
  EXPECT_GT(glm::dot(a->transform()->forward(), glm::normalize(v)), 0.95f);
  EXPECT_NEAR(glm::length(v), 3.5f, 0.5f);
}

TEST_F(WalkTest, CannotMoveStandsStillAndKeepsItsPathThenWalksOn) {
  NavAgent* a = Walker({-10, 0, -6});
  const Vec3 goal(10, 0, 6);
  a->SetDestination(goal);
  Play(1.5f);
  a->SetCanMove(false);
  Play(kFrame);
  const Vec3 stopped = Pos(a);
  Play(2);
  EXPECT_LT(Flat(Pos(a), stopped), 1e-4f);
  EXPECT_EQ(a->velocity(), Vec3(0));
  EXPECT_TRUE(a->hasDestination());
  EXPECT_FALSE(a->reachedDestination());
  a->SetCanMove(true);
  EXPECT_TRUE(PlayUntil(15, [&] { return a->reachedDestination(); }));
}

TEST_F(WalkTest, MovedByAnotherHandItWalksOnFromWhereItWasPut) {
  // A seat carries the walker while it may not move; freed, it walks from the seat.
  NavAgent* a = Walker({-10, 0, -10});
  a->SetDestination({10, 0, -10});
  Play(0.5f);
  a->SetCanMove(false);
  a->transform()->SetPosition({-10, 0, 10});
  Play(0.5f);
  EXPECT_EQ(Pos(a), Vec3(-10, 0, 10)) << "a walker that may not move leaves its transform alone";
  a->SetCanMove(true);
  Play(0.5f);
  EXPECT_GT(Pos(a).z, 5.0f) << "it walks on from the seat, not from where it was taken";
  EXPECT_TRUE(PlayUntil(20, [&] { return a->reachedDestination(); }));
}

// Carries its object along a ride's seat, high above the ground, after the per-frame steps.
class Seat : public Component {
 public:
  Vec3 at{0, 3, 0};
  void LateUpdate() override {
    at.x += 0.02f;
    transform()->SetPosition(at);
  }
};

TEST_F(WalkTest, AStandingWalkerRidesWhereASeatPutsItAndWalksOffFromBelowIt) {
  NavAgent* a = Walker({-10, 0, -10});
  Seat* seat = a->gameObject()->AddComponent<Seat>();
  seat->at = {-10, 3, 10};
  Play(1);
  EXPECT_NEAR(Pos(a).y, 3, 1e-4f) << "the crowd does not pull a standing rider down to the ground";
  EXPECT_NEAR(Pos(a).x, seat->at.x, 1e-4f);
  DestroyImmediate(seat);
  ASSERT_TRUE(a->SetDestination({10, 0, 10}));
  Play(0.5f);
  EXPECT_NEAR(Pos(a).y, 0, 0.15f);
  EXPECT_LT(Flat(Pos(a), {-9, 0, 10}), 2.5f) << "it walks off from under the seat";
  EXPECT_TRUE(PlayUntil(20, [&] { return a->reachedDestination(); }));
}

TEST_F(WalkTest, ADestinationOffTheMeshLeadsToTheNearestPointOnIt) {
  struct Case {
    const char* name;
    Vec3 target;
    Vec3 expect;
  };
  // Beyond the ground's edge (x = 15, less the walker radius) and inside the fence, nearer its
  // north face (z = 0.2, plus the radius).
  const Case cases[] = {
      {"beyond the edge", {40, 0, 8}, {14.5f, 0, 8}},
      {"inside the fence", {3, 0, 0.05f}, {3, 0, 0.5f}},
  };
  for (const Case& c : cases) {
    NavAgent* a = Walker({3, 0, 8});
    ASSERT_TRUE(a->SetDestination(c.target)) << c.name;
    ASSERT_TRUE(PlayUntil(20, [&] { return a->reachedDestination(); })) << c.name;
    // Within the stopping distance, give or take the mesh's cells at the edge.
    EXPECT_LT(Flat(Pos(a), c.expect), 0.7f) << c.name << ": stopped at " << Pos(a).x << ", " << Pos(a).z;
    DestroyImmediate(a->gameObject());
  }
}

TEST_F(WalkTest, WarpPutsItOnTheMeshAndItKeepsItsDestination) {
  NavAgent* a = Walker({-10, 0, -10});
  a->SetDestination({10, 0, -10});
  Play(0.2f);
  a->Warp({8, 3, 10});
  EXPECT_LT(Flat(Pos(a), {8, 0, 10}), 0.05f);
  EXPECT_NEAR(Pos(a).y, 0, 0.15f);
  EXPECT_TRUE(PlayUntil(20, [&] { return a->reachedDestination(); }));
}

TEST_F(WalkTest, ResetPathStopsItWhereItIs) {
  NavAgent* a = Walker({-10, 0, -10});
  a->SetDestination({10, 0, -10});
  Play(1);
  a->ResetPath();
  Play(kFrame);
  const Vec3 stopped = Pos(a);
  Play(1);
  EXPECT_LT(Flat(Pos(a), stopped), 1e-3f);
  EXPECT_FALSE(a->hasDestination());
  EXPECT_FALSE(a->reachedDestination());
  EXPECT_EQ(a->remainingDistance(), 0);
}

}  // namespace
