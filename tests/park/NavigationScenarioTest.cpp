// Fifty visitors for ten minutes of game time: nobody walks through a fence, and nobody that is
// walking (not queueing, not riding, not at its destination) stays in one place for 10 s.
#include <map>

#include "platform/core/Time.h"
#include "platform/nav/NavAgent.h"
#include "tests/park/ParkTest.h"

namespace {
struct Gap {
  float minX, maxX;
};
// The front fence lies along z = 0 with the entrance and the way out open.
constexpr Gap kGaps[] = {{-1.5f, 1.5f}, {5.0f, 8.0f}};
bool InGap(float x) {
  for (const Gap& g : kGaps)
    if (x > g.minX && x < g.maxX) return true;
  return false;
}
struct Watch {
  eng::Vec3 anchor{0};
  float since = 0;
  eng::Vec3 last{0};
  bool seen = false;
};
}  // namespace

using NavigationScenario = ParkTest;

TEST_F(NavigationScenario, FiftyVisitorsTenMinutesNoFenceCrossedNobodyStuck) {
  manager()->SetEndlessMode(true);
  AllOnDuty();
  constexpr int CNT = 50;
  constexpr float STUCK = 10, MOVED = 0.5f;
  std::map<const Tourist*, Watch> watches;
  float nextSpawn = 0, worstStill = 0;
  int spawned = 0, crossings = 0;
  for (int frame = 0; frame < static_cast<int>(600 / DT); ++frame) {
    if (CntTourists() < CNT && eng::Time::time >= nextSpawn) {
      MakeTourist(spawn() + eng::Vec3(eng::Random::Range(-3.0f, 3.0f), 0, eng::Random::Range(-2.0f, 2.0f)),
                  eng::Random::Range(20, 80));
      ++spawned;
      nextSpawn = eng::Time::time + 0.5f;
    }
    eng::Engine::Tick();
    for (auto& ref : Tourist::lstAllTourists()) {
      const Tourist* t = ref.get();
      const eng::Vec3 p = t->transform()->position();
      Watch& w = watches[t];
      const bool seated = t->isEnjoyRides();
      if (w.seen && !seated && (w.last.z < 0) != (p.z < 0)) {
        ++crossings;
        ASSERT_TRUE(InGap(0.5f * (w.last.x + p.x)))
            << "walked through the fence at x " << p.x << " (frame " << frame << ")";
      }
      w.last = p;
      w.seen = true;
      const eng::NavAgent* agent = t->moverAI();
      const bool walking = agent && agent->enabled() && agent->hasDestination() && !agent->reachedDestination() &&
                           !t->queue() && !seated;
      if (!walking || glm::distance(p, w.anchor) > MOVED) {
        w.anchor = p;
        w.since = eng::Time::time;
      }
      worstStill = std::max(worstStill, eng::Time::time - w.since);
      ASSERT_LT(eng::Time::time - w.since, STUCK) << "a walking visitor stands still at (" << p.x << ", " << p.z << ")";
    }
  }
  EXPECT_GT(spawned, CNT) << "visitors came and went";
  EXPECT_GT(crossings, CNT) << "and walked in and out through the gaps";
  RecordProperty("worst_still_seconds", std::to_string(worstStill));
}
