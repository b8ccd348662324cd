// Queries on the mesh: nearest point, on-mesh test, walk length; area masks.
#include <algorithm>
#include <vector>

#include "tests/nav/NavFixture.h"

using namespace eng;

namespace {

// The fence covers x from -5 to 5 and z from -0.2 to 0.2. The mesh also keeps a walker's radius
// away from it, so a point can be clear of the box and still be off the mesh, as z = 0.3 is.
TEST_F(NavFixture, QueriesAnswerFromTheMeshAroundTheFences) {
  Ground(20, 20);
  Fence("Fence", 0, 0, {10, 1, 0.4f});
  struct Case {
    const char* name;
    Vec3 at;
    bool onMesh;
  };
  const Case cases[] = {
      {"open ground", {5, 0, 5}, true},       {"open ground, a little above", {-5, 0.1f, -5}, true},
      {"inside the fence", {2, 0, 0}, false}, {"hugging the fence closer than a walker's radius", {2, 0, 0.3f}, false},
      {"off the ground", {12, 0, 0}, false},  {"high above the ground", {5, 5, 5}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(Navigation::IsOnMesh(c.at), c.onMesh) << c.name;

  // The sample starts inside the fence at z = 0.1, nearer to its +z side, so the hit must come out
  // on that side. The last point lies 20 units past the ground's edge, far beyond the search
  // radius of 2.
  Vec3 hit;
  ASSERT_TRUE(Navigation::SamplePosition({2, 0, 0.1f}, 2, hit));
  EXPECT_NEAR(hit.x, 2, 0.05f);
  EXPECT_GT(hit.z, 0.4f) << "the nearest free point is on the fence's near side";
  EXPECT_LT(hit.z, 0.9f);
  EXPECT_FALSE(Navigation::SamplePosition({0, 0, 30}, 2, hit));

  float around = 0;
  ASSERT_TRUE(Navigation::PathLength({0, 0, -3}, {0, 0, 3}, around));
  // The straight line would be 6 long. Going round by x = 5.3 takes two legs of about 6.1 each,
  // 12.2 in all, and the 0.5 taken off leaves room for how the mesh cuts the corner.
  EXPECT_GT(around, 2 * std::sqrt(5.3f * 5.3f + 3 * 3.0f) - 0.5f) << "the walk goes round the fence's end";
  float straight = 0;
  // At x = -8 the fence's end is 3 units away, so nothing bends this walk.
  ASSERT_TRUE(Navigation::PathLength({-8, 0, -3}, {-8, 0, 3}, straight));
  EXPECT_NEAR(straight, 6, 0.1f);

  // The corners of the walk round the fence: one past its end, then the goal; their sum is the length.
  std::vector<Vec3> corners;
  ASSERT_TRUE(Navigation::FindPath({0, 0, -3}, {0, 0, 3}, corners));
  ASSERT_GE(corners.size(), 2u);
  EXPECT_NEAR(corners.back().z, 3, 0.05f);
  float sum = 0;
  // The sum starts from the walk's start, so the first leg counts too.
  Vec3 prev{0, 0, -3};
  for (const Vec3& c : corners) sum += glm::distance(prev, c), prev = c;
  EXPECT_NEAR(sum, around, 0.2f);
  bool passesTheEnd = false;
  // The absolute values accept either end of the fence, since both ways round are equally long.
  for (const Vec3& c : corners) passesTheEnd |= std::abs(c.x) > 5.0f && std::abs(c.z) < 1.0f;
  EXPECT_TRUE(passesTheEnd) << "a corner lies past the fence's end";
  EXPECT_FALSE(Navigation::FindPath({0, 0, -3}, {0, 0, 30}, corners)) << "a goal off the mesh is not reached";
}

TEST_F(NavFixture, AnAreaMaskKeepsWalkersOffAreasTheyMayNotEnter) {
  Ground(20, 20);
  // A staff-only strip across the middle, open at both ends.
  GameObject* strip = GameObject::Create("StaffOnly");
  strip->transform()->SetPosition({0, 0.5f, 0});
  auto* o = strip->AddComponent<NavObstacle>();
  // Without carving, the strip stays part of the mesh and is only marked as area 2; carved, it
  // would be closed to the staff as well.
  o->SetCarve(false);
  o->SetArea(2);
  o->SetBox(Vec3(0), {14, 1, 2});

  NavAgent* staff = Walker({0, 0, -5});
  NavAgent* visitor = Walker({0.5f, 0, -5});
  // Area n is bit n of the mask, so clearing bit 2 bars area 2 and leaves the other areas open.
  visitor->SetAreaMask(Navigation::kAllAreas & ~(1 << 2));
  staff->SetDestination({0, 0, 5});
  visitor->SetDestination({0.5f, 0, 5});
  bool visitorOnStrip = false;
  const bool done = PlayUntil(
      30, [&] { return staff->reachedDestination() && visitor->reachedDestination(); },
      [&] {
        const Vec3 p = Pos(visitor);
        // The strip reaches to x = 7 and z = 1; the limits lie a little inside it, so a visitor
        // brushing the edge does not count.
        visitorOnStrip |= std::abs(p.x) < 6.5f && std::abs(p.z) < 0.8f;
      });
  ASSERT_TRUE(done);
  EXPECT_FALSE(visitorOnStrip);
  float through = 0, around = 0;
  ASSERT_TRUE(Navigation::PathLength({0, 0, -5}, {0, 0, 5}, through));
  ASSERT_TRUE(Navigation::PathLength({0, 0, -5}, {0, 0, 5}, around, Navigation::kAllAreas & ~(1 << 2)));
  EXPECT_NEAR(through, 10, 0.1f);
  // Round the strip's corner at (7, -1) the legs are about 8.1, 2 and 8.1, some 18 in all, against
  // 10 straight through.
  EXPECT_GT(around, 16);
}

// The handle is valid before there is a mesh. A freed slot is used again with the same index, so
// only the generation tells an old handle from the new agent's.
TEST_F(NavFixture, AnAgentsHandleDiesWithItAndItsSlotServesTheNextWithANewGeneration) {
  Ground(10, 10);
  NavAgent* a = Walker({0, 0, 0});
  const NavAgentId first = a->id();
  ASSERT_TRUE(first);
  EXPECT_FALSE(Navigation::hasMesh()) << "the mesh waits for the first frame with an agent";
  Play(kFrame);
  EXPECT_TRUE(Navigation::hasMesh());
  EXPECT_EQ(Navigation::agentCount(), 1);
  DestroyImmediate(a->gameObject());
  EXPECT_EQ(Navigation::agentCount(), 0);
  NavAgent* b = Walker({1, 0, 0});
  EXPECT_EQ(b->id().index, first.index);
  EXPECT_NE(b->id().generation, first.generation);
  b->gameObject()->SetActive(false);
  EXPECT_FALSE(b->id());
  // The call returns false, yet the destination is kept: no other is set before the walker is
  // shown again and arrives.
  EXPECT_FALSE(b->SetDestination({3, 0, 3})) << "a hidden walker goes nowhere";
  b->gameObject()->SetActive(true);
  EXPECT_TRUE(PlayUntil(5, [&] { return b->reachedDestination(); })) << "and walks there once shown";
}

// The walkers stand in 15 rows of 20, 2.5 apart, each sent about 1.4 units diagonally.
// Destinations are not set again after the rescan, so all 300 arrive only if it carries them over.
TEST_F(NavFixture, TheCrowdGrowsPastItsFirstSizeAndKeepsEveryoneAcrossARescan) {
  Ground(60, 60);
  std::vector<NavAgent*> all;
  for (int i = 0; i < 300; ++i) {
    NavAgent* a = Walker({(i % 20) * 2.5f - 25, 0, (i / 20) * 2.5f - 25});
    a->SetDestination(Pos(a) + Vec3(1, 0, 1));
    all.push_back(a);
  }
  Play(0.5f);
  Navigation::Rescan();
  EXPECT_EQ(Navigation::agentCount(), 300);
  const bool done = PlayUntil(
      10, [&] { return std::all_of(all.begin(), all.end(), [](NavAgent* a) { return a->reachedDestination(); }); });
  EXPECT_TRUE(done);
  for (NavAgent* a : all) ASSERT_TRUE(a->isOnNavMesh());
}

// With no ground there is no mesh to stand on. The agent must keep its exact position and must not
// report arrival, or code waiting for it would go on too early.
TEST_F(NavFixture, WithoutWalkableGroundAgentsStandAndSayNo) {
  NavAgent* a = Walker({0, 0, 0});
  EXPECT_FALSE(a->SetDestination({3, 0, 3}));
  Play(1);
  EXPECT_EQ(Pos(a), Vec3(0));
  EXPECT_FALSE(a->reachedDestination());
  EXPECT_FALSE(a->isOnNavMesh());
  EXPECT_FALSE(Navigation::IsOnMesh({0, 0, 0}));
}

}  // namespace
