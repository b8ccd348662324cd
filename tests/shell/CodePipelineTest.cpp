/*
 * Checks the queue that hands callbacks to the main thread. Push4Invoke adds to it from any
 * thread, and OnMainThreadUpdate runs callbacks in push order until the frame's time budget is
 * spent, leaving the rest for a later update. The budget tests move the fixture's clock by hand,
 * so their outcome does not depend on the speed of the machine.
 */
#include <thread>
#include <vector>

#include "platform/core/Log.h"

#include "tests/shell/ShellFixture.h"

using Pipeline = ShellFixture;

TEST_F(Pipeline, StopsWhenTheFramesBudgetIsSpentAndGoesOnInPushOrderNextFrame) {
  std::vector<std::string> ran;
  // Each of these takes 10 ms of real time.
  auto slow = [&](std::string name) {
    // name is copied because slow has returned by the time the callback runs.
    return [this, &ran, name] {
      ran.push_back(name);
      clock->Advance(0.010);
    };
  };
  CodePipeline::Push4Invoke(slow("a"));
  CodePipeline::Push4Invoke(slow("b"));
  CodePipeline::Push4Invoke(slow("c"));

  // The budget is looked at between callbacks, so b, begun in time, runs to its end past the
  // limit.
  CodePipeline::OnMainThreadUpdate();
  // a starts at 0 ms, b at 10 ms; at 20 ms the budget of 16 ms is spent.
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));

  CodePipeline::Push4Invoke(slow("d"));
  eng::Engine::Tick();
  CodePipeline::OnMainThreadUpdate();
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c", "d"})) << "the waiting callback runs before later pushes";
  EXPECT_EQ(CodePipeline::Count(), 0u);
}

TEST_F(Pipeline, NothingRunsWhenTheFrameHadAlreadyUsedItsBudget) {
  int ran = 0;
  CodePipeline::Push4Invoke([&] { ++ran; });
  CodePipeline::startSecOnCurTicker = eng::Time::RealtimeNow();
  clock->Advance(CodePipeline::TIME_BUDGET);  // exactly the budget counts as spent
  CodePipeline::ProcessPopCallee();
  EXPECT_EQ(ran, 0);
  // The clock has not moved, so a callback running now shows that the update counts its budget
  // afresh.
  CodePipeline::OnMainThreadUpdate();
  EXPECT_EQ(ran, 1);
}

TEST_F(Pipeline, PushesFromACallbackRunInTheSameFrameWhileBudgetRemains) {
  std::vector<int> ran;
  CodePipeline::Push4Invoke([&] {
    ran.push_back(1);
    // Goes to the back of the queue, behind 2. The push comes while a callback is running, so a
    // plain mutex held across the call would hang here.
    CodePipeline::Push4Invoke([&] { ran.push_back(3); });
  });
  CodePipeline::Push4Invoke([&] { ran.push_back(2); });
  CodePipeline::OnMainThreadUpdate();
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(Pipeline, AFailingCallbackIsLoggedAndTheRestStillRun) {
  eng::LogCapture lines;
  int ran = 0;
  CodePipeline::Push4Invoke([] { throw std::runtime_error("no network"); });
  CodePipeline::Push4Invoke([&] { ++ran; });
  CodePipeline::OnMainThreadUpdate();
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(lines.Contains("no network"));
}

TEST_F(Pipeline, OtherThreadsPushWhileTheMainThreadRunsTheQueue) {
  constexpr int kThreads = 4, kEach = 2000;
  std::vector<std::vector<int>> seen(kThreads);  // touched only on the main thread
  std::vector<std::thread> workers;
  for (int t = 0; t < kThreads; ++t)
    workers.emplace_back([t, &seen] {
      // Workers only push; the appends to seen run in OnMainThreadUpdate, so seen needs no lock.
      for (int i = 0; i < kEach; ++i) CodePipeline::Push4Invoke([t, i, &seen] { seen[size_t(t)].push_back(i); });
    });
  int total = 0;
  while (total < kThreads * kEach) {
    CodePipeline::OnMainThreadUpdate();
    total = 0;
    for (auto& s : seen) total += int(s.size());
  }
  for (auto& w : workers) w.join();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[size_t(t)].size(), size_t(kEach));
    for (int i = 0; i < kEach; ++i) ASSERT_EQ(seen[size_t(t)][size_t(i)], i) << "thread " << t << " lost its order";
  }
}
