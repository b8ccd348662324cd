// Many walkers at once: through each other in a narrow passage, and closing up in a queue.
#include <algorithm>
#include <vector>

#include "platform/core/Random.h"
#include "tests/nav/NavFixture.h"

using namespace eng;

namespace {

struct Walk {
  NavAgent* agent;
  Vec3 goal;
  Vec3 anchor;         // where it was when it last made headway
  float stillFor = 0;  // seconds without headway while not arrived
  float longestStill = 0;
};

// Runs until everybody arrived; keeps, per walker, the longest time it stood without headway
// (less than 0.2 units of travel) before it arrived.
bool RunCrowd(std::vector<Walk>& walks, float seconds, float& took) {
  took = 0;
  return NavFixture::PlayUntil(
      seconds,
      [&] {
        return std::all_of(walks.begin(), walks.end(), [](const Walk& w) { return w.agent->reachedDestination(); });
      },
      [&] {
        took += NavFixture::kFrame;
        for (Walk& w : walks) {
          if (w.agent->reachedDestination()) {
            w.stillFor = 0;
            continue;
          }
          const Vec3 p = NavFixture::Pos(w.agent);
          if (NavFixture::Flat(p, w.anchor) > 0.2f) {
            w.anchor = p;
            w.stillFor = 0;
          } else {
            w.stillFor += NavFixture::kFrame;
            w.longestStill = std::max(w.longestStill, w.stillFor);
          }
        }
      });
}

TEST_F(NavFixture, FiftyWalkersCrossThroughEachOtherInANarrowPassage) {
  // Two yards joined by a passage 2.4 wide and 6 long (1.4 to walk in, less the walker radius
  // on each side); 25 walkers start on each side and each heads for a place on the other, the
  // nearest places right at the passage's mouth, so early arrivals stand in the way of the rest.
  Ground(30, 40);
  Fence("WestWall", -8.1f, 0, {13.8f, 1.5f, 6});
  Fence("EastWall", 8.1f, 0, {13.8f, 1.5f, 6});
  Random::Seed(7);
  std::vector<Walk> walks;
  for (int i = 0; i < 50; ++i) {
    const float side = i < 25 ? -1.0f : 1.0f;
    const int k = i % 25;
    const Vec3 start((k % 5) * 1.6f - 3.2f, 0, side * (8 + (k / 5) * 1.6f));
    const Vec3 goal((k % 5) * 1.6f - 3.2f + 0.4f, 0, -side * (4 + (4 - k / 5) * 1.2f));
    NavAgent* a = Walker(start, Random::Range(2.5f, 4.0f));
    ASSERT_TRUE(a->SetDestination(goal));
    walks.push_back({a, goal, start});
  }
  float took = 0;
  const bool all = RunCrowd(walks, 90, took);
  int arrived = 0;
  float longestStill = 0;
  for (const Walk& w : walks) {
    arrived += w.agent->reachedDestination();
    longestStill = std::max(longestStill, w.longestStill);
  }
  EXPECT_TRUE(all) << arrived << " of 50 arrived in 90 s";
  EXPECT_LT(longestStill, 10.0f) << "a walker stood jammed that long before it arrived";
  std::printf("all arrived after %.1f s; longest standstill %.1f s\n", took, longestStill);
}

TEST_F(NavFixture, AQueueOfWalkersClosesUpToPlacesCloserThanTheirAvoidanceRange) {
  // Ten places 0.8 apart in a line, as a ride's queue; walkers come from a loose group.
  Ground(30, 30);
  std::vector<Walk> walks;
  for (int i = 0; i < 10; ++i) {
    NavAgent* a = Walker({(i % 5) * 2.0f - 4, 0, -10 - (i / 5) * 2.0f});
    a->SetStoppingDistance(0.1f);
    const Vec3 place(0, 0, 4 - i * 0.8f);
    a->SetDestination(place);
    walks.push_back({a, place, Pos(a)});
  }
  float took = 0;
  ASSERT_TRUE(RunCrowd(walks, 30, took));
  for (const Walk& w : walks) EXPECT_LT(Flat(Pos(w.agent), w.goal), 0.15f);
  // Standing in the queue they stay put: nobody jostles.
  std::vector<Vec3> stood;
  for (const Walk& w : walks) stood.push_back(Pos(w.agent));
  Play(3);
  for (size_t i = 0; i < walks.size(); ++i) EXPECT_LT(Flat(Pos(walks[i].agent), stood[i]), 1e-3f);
}

}  // namespace
