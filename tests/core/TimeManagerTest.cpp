/*
 * Checks when TimeManager's timers fire, how they are removed and what happens when a callback
 * throws. Game time moves only through Update(delta), so the tests feed chosen deltas and need no
 * real clock. The timer table is shared by the whole process, and the fixture clears it around
 * each test so that no timer outlives the Counter its callback points to. Identifiers keep
 * counting through a clear, so tests compare them only with one another.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/TimeManager.h"
#include "platform/core/Log.h"

namespace {

struct Counter {
  int runs = 0;
  void Tick() { ++runs; }
  void Fail() {
    ++runs;
    throw std::runtime_error("boom");
  }
  // Builds a new callback object on each call. Removal by callback still finds the timers, because
  // callbacks made from the same object and method match.
  calleeVoid Callee() { return calleeVoid::Of(this, &Counter::Tick); }
};

struct TimeManagerFixture : ::testing::Test {
  void SetUp() override { TimeManager::ClearInvoke(); }
  void TearDown() override { TimeManager::ClearInvoke(); }
  // Runs `frames` updates of `delta` and returns the 1-based frames at which `c` ran.
  static std::vector<int> FramesRun(Counter& c, int frames, float delta) {
    std::vector<int> at;
    for (int i = 1; i <= frames; ++i) {
      // Comparing the count before and after reports a frame once, however often the callback ran
      // in it.
      const int before = c.runs;
      TimeManager::Update(delta);
      if (c.runs != before) at.push_back(i);
    }
    return at;
  }
};

TEST_F(TimeManagerFixture, RepeatCountsFireOnTheirIntervalsThenGo) {
  struct Case {
    float interval;
    int repeat;
    float delta;
    int frames;
    std::vector<int> expect;
  };
  // In the third row, time left runs 0.25, then -0.5 (fires, 0.5 left), then -0.25 (fires, 0.75
  // left), then 0 (fires), which gives frames 2, 3 and 4. The deltas are exact in binary, so
  // rounding cannot shift a frame.
  const Case cases[] = {
      {1.0f, 3, 0.5f, 10, {2, 4, 6}},       // at 1 s, 2 s and 3 s of game time, then gone
      {0.5f, 0, 2.0f, 5, {1, 2, 3, 4, 5}},  // endless, and at most once per frame
      {1.0f, 0, 0.75f, 4, {2, 3, 4}},       // the overshoot carries: 1.5, 2.25, 3.0
      {1.0f, -1, 3.5f, 1, {1}},             // negative repeat is endless too
      {1.0f, 1, 0.25f, 8, {4}},             // once
  };
  for (const Case& c : cases) {
    // Drops an endless timer of the previous row, whose Counter no longer exists.
    TimeManager::ClearInvoke();
    Counter counter;
    const uint32_t id = TimeManager::Add(c.interval, counter.Callee(), c.repeat, nullptr);
    EXPECT_EQ(FramesRun(counter, c.frames, c.delta), c.expect) << c.interval << "/" << c.repeat << "/" << c.delta;
    EXPECT_EQ(TimeManager::Find(id) != nullptr, c.repeat < 1) << "finite timers are gone once spent";
  }
}

TEST_F(TimeManagerFixture, OverdueTimerFiresAgainNextFrameThenKeepsItsInterval) {
  Counter c;
  TimeManager::Add(1.0f, c.Callee(), true);
  TimeManager::Update(3.5f);  // long stall: fires once, time left clamped at 0
  EXPECT_EQ(c.runs, 1);
  TimeManager::Update(0.1f);  // due again at once
  EXPECT_EQ(c.runs, 2);
  // The second firing leaves 0 - 0.1 + 1.0 = 0.9 seconds, which is nine frames of 0.1. Without the
  // clamp, the debt from the stall would cause more firings in a row.
  EXPECT_EQ(FramesRun(c, 10, 0.1f), std::vector<int>{9}) << "then a full second until the next";
}

TEST_F(TimeManagerFixture, PausedFrameAdvancesNothing) {
  Counter c;
  TimeManager::Add(0.5f, c.Callee(), 1, nullptr);
  // Playing time is compared with this reading and not with 0, since earlier tests may have
  // advanced it.
  const float played = TimeManager::GetPlayingTime();
  for (int i = 0; i < 100; ++i) TimeManager::Update(0);
  EXPECT_EQ(c.runs, 0);
  EXPECT_EQ(TimeManager::GetPlayingTime(), played);
  TimeManager::Update(0.25f);
  EXPECT_FLOAT_EQ(TimeManager::GetPlayingTime(), played + 0.25f);
}

TEST_F(TimeManagerFixture, RemoveByCallbackCountsMatchesAndTakesTheLastOrAll) {
  Counter a, b;
  const uint32_t first = TimeManager::Add(1.0f, a.Callee(), 1, nullptr);
  const uint32_t second = TimeManager::Add(2.0f, a.Callee(), 1, nullptr);
  TimeManager::Add(1.0f, b.Callee(), 1, nullptr);
  // The result is the number of matching timers, not of removed ones: two match here, but only one
  // goes.
  EXPECT_EQ(TimeManager::Remove(a.Callee(), false), 2);
  EXPECT_TRUE(TimeManager::Find(first));
  EXPECT_FALSE(TimeManager::Find(second)) << "the last one in table order goes";
  TimeManager::Add(2.0f, a.Callee(), 1, nullptr);
  EXPECT_EQ(TimeManager::Remove(a.Callee(), true), 2);
  EXPECT_EQ(TimeManager::Count(), 1u) << "b's timer stays";
  EXPECT_EQ(TimeManager::Remove(a.Callee(), true), 0);
  Counter stranger;
  // The stranger uses the same method on another object, so the object must be part of the match;
  // b's remaining timer does not count.
  EXPECT_EQ(TimeManager::Remove(stranger.Callee(), false), 0);
}

TEST_F(TimeManagerFixture, RemoveByIdAndByOwner) {
  Counter c;
  int owner = 0, other = 0;
  const uint32_t id = TimeManager::Add(1.0f, c.Callee(), 1, &owner);
  TimeManager::Add(1.0f, c.Callee(), 1, &owner);
  TimeManager::Add(1.0f, c.Callee(), 1, &other);
  TimeManager::Add(1.0f, c.Callee(), 1, nullptr);
  TimeManager::Remove(id + 1000);  // unknown: nothing
  EXPECT_EQ(TimeManager::Count(), 4u);
  // The cast selects the overload that takes an owner. The fourth timer was added with a null
  // owner and must survive this call.
  TimeManager::Remove(static_cast<const void*>(nullptr));  // an empty owner removes nothing
  EXPECT_EQ(TimeManager::Count(), 4u);
  TimeManager::Remove(&owner);
  EXPECT_EQ(TimeManager::Count(), 2u);
  // Identifiers rise by one per Add, so id + 2 is the timer owned by other; the one without an
  // owner remains.
  TimeManager::Remove(id + 2);
  EXPECT_EQ(TimeManager::Count(), 1u);
}

TEST_F(TimeManagerFixture, IdentifiersOnlyGrow) {
  Counter c;
  const uint32_t a = TimeManager::Add(1.0f, c.Callee(), 1, nullptr);
  TimeManager::Remove(a);
  const uint32_t b = TimeManager::CallLater(c.Callee());
  // The identifier of a removed timer is not handed out again, so a stale one cannot hit a newer
  // timer.
  EXPECT_EQ(b, a + 1);
  TimeManager::ClearInvoke();
  EXPECT_EQ(TimeManager::Add(1.0f, c.Callee(), false), b + 1);
}

TEST_F(TimeManagerFixture, CallbacksRunAfterTheTableIsAdvanced) {
  Counter later;
  std::vector<std::string> order;
  uint32_t victimId = 0;
  // Captures victimId by reference, because the victim is added after this callback is built; the
  // value is set by the time Update runs it.
  calleeVoid adder = [&] {
    order.push_back("adder");
    TimeManager::CallLater(later.Callee());  // first advances next frame
    TimeManager::Remove(victimId);           // fired this frame already: still runs now
  };
  TimeManager::Add(0.5f, adder, 1, nullptr);
  victimId = TimeManager::Add(0.5f, calleeVoid([&] { order.push_back("victim"); }), 1, nullptr);
  TimeManager::Update(0.5f);
  EXPECT_EQ(order, (std::vector<std::string>{"adder", "victim"}));
  EXPECT_EQ(later.runs, 0) << "a timer added by a callback waits for the next frame";
  // The added timer needs no waiting time, yet a frame with zero delta must not run it.
  TimeManager::Update(0.0f);
  EXPECT_EQ(later.runs, 0) << "not on a paused frame either";
  TimeManager::Update(0.016f);
  EXPECT_EQ(later.runs, 1);
}

TEST_F(TimeManagerFixture, FailingCallbackLosesItsTimersAndTheFrameGoesOn) {
  Counter bad, good;
  TimeManager::Add(0.1f, calleeVoid::Of(&bad, &Counter::Fail), 0, nullptr);
  // Has 5 seconds to go, so its disappearance below can only come from sharing the callback that
  // threw.
  TimeManager::Add(5.0f, calleeVoid::Of(&bad, &Counter::Fail), 0, nullptr);  // same callback, not due
  TimeManager::Add(0.1f, good.Callee(), 0, nullptr);
  eng::LogCapture log;
  TimeManager::Update(0.1f);
  EXPECT_EQ(bad.runs, 1);
  EXPECT_EQ(good.runs, 1) << "the next callback still runs";
  EXPECT_EQ(TimeManager::Count(), 1u) << "every timer of the failing callback is gone";
  EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains("boom"));
}

}  // namespace
