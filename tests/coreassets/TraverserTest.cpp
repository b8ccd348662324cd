/*
 * Checks a tween that walks through a range of integers over time and calls back for each one,
 * both ends included. The tests drive the virtual clock in frames of 0.02 s and collect the
 * reported values, looking at long frames, easing, reversed and descending walks, and at when a
 * callback is released.
 */
#include "core/TweenTraverser.h"
#include "tests/coreassets/CoreAssetsFixture.h"

using namespace eng;

namespace {
struct TraverserFixture : CoreAssetsFixture {
  // The unchecked cast holds because the base fixture starts the engine with a VirtualClock.
  VirtualClock& clock() { return static_cast<VirtualClock&>(Engine::clock()); }
};
}  // namespace

TEST_F(TraverserFixture, EveryIntegerOnceInOrderEvenInOneLongFrame) {
  std::vector<int> seen;
  auto t = TweenTraverser::To(0, 9, 0.1f, calleeInt2Void([&](int i) { seen.push_back(i); }), Ease::OutQuad);
  clock().Advance(0.25);  // a stall: the whole walk passes in one frame
  Engine::Tick();
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_FALSE(t->IsRunning());
  Engine::TickFrames(5);
  EXPECT_EQ(seen.size(), 10u);
}

TEST_F(TraverserFixture, SpreadOverFramesWithEaseAndReverse) {
  std::vector<int> up, down;
  TweenTraverser::To(0, 40, 1.0f, calleeInt2Void([&](int i) { up.push_back(i); }), Ease::OutQuad);
  TweenTraverser::To(0, 40, 1.0f, calleeInt2Void([&](int i) { down.push_back(i); }), Ease::InBack, true);
  // Ten frames are 0.2 s, where out-quad has reached 1 - 0.8 * 0.8 = 0.36, about 14 of the 40
  // steps; an even pace would be at 8.
  Engine::TickFrames(10);
  EXPECT_GT(up.size(), 5u);  // out-quad front-loads
  EXPECT_LT(up.size(), 41u);
  // 55 frames in total pass the 50 that one second takes, so both walks have ended.
  Engine::TickFrames(45);
  ASSERT_EQ(up.size(), 41u);
  ASSERT_EQ(down.size(), 41u);
  for (int i = 0; i <= 40; ++i) {
    EXPECT_EQ(up[static_cast<size_t>(i)], i);
    EXPECT_EQ(down[static_cast<size_t>(i)], 40 - i);  // back's dip below 0 reports nothing twice
  }
}

TEST_F(TraverserFixture, DescendingWalk) {
  std::vector<int> seen;
  // Start above end walks downwards without the reverse flag.
  TweenTraverser::To(5, 2, 0.2f, calleeInt2Void([&](int i) { seen.push_back(i); }));
  Engine::TickFrames(20);
  EXPECT_EQ(seen, (std::vector<int>{5, 4, 3, 2}));
}

TEST_F(TraverserFixture, StartingAgainKillsTheRunningWalkAndCallbacksAreDropped) {
  std::vector<int> first, second;
  // The callback holds a copy of the token, so the use count tells whether it still exists: 2
  // while held, 1 once dropped.
  auto token = std::make_shared<int>(0);
  auto t = TweenTraverser::To(0, 100, 1.0f, calleeInt2Void([&, token](int i) { first.push_back(i); }));
  Engine::TickFrames(10);
  const size_t before = first.size();
  EXPECT_GT(before, 0u);
  t->Traverse(0, 3, 0.1f, calleeInt2Void([&](int i) { second.push_back(i); }));
  // Checked before the next frame: restarting releases the old callback at once.
  EXPECT_EQ(token.use_count(), 1);  // the old callback is gone
  Engine::TickFrames(20);
  EXPECT_EQ(first.size(), before);
  EXPECT_EQ(second, (std::vector<int>{0, 1, 2, 3}));
  auto held = std::make_shared<int>(0);
  t->Traverse(0, 1, 0.05f, calleeInt2Void([held](int) {}));
  EXPECT_EQ(held.use_count(), 2);
  // The walk lasts 0.05 s, two and a half frames, so five are enough to finish it.
  Engine::TickFrames(5);
  EXPECT_EQ(held.use_count(), 1);  // dropped on completion
}
