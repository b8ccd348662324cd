#include "core/Core.h"
#include "core/TimeManager.h"
#include "shell/AutoFPS.h"
#include "tests/shell/ShellFixture.h"

namespace {

struct Governor : ShellFixture {
  AutoFPS* fps = nullptr;

  void SetUp() override {
    ShellFixture::SetUp();
    TimeManager::ClearInvoke();
    eng::Application::targetFrameRate = 60;
    clock->SetFrameDelta(1.0 / 30);  // the device manages 30 frames a second
    eng::GameObject* g = eng::GameObject::Create("Boot");
    g->AddComponent<Core>();
    fps = g->AddComponent<AutoFPS>();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    TimeManager::ClearInvoke();
    eng::Application::targetFrameRate = 60;
  }
  // Ticks until compatibility mode is on; the number of frames it took.
  int TicksUntilCompatible(int limit = 200) {
    for (int i = 1; i <= limit; ++i) {
      eng::Engine::Tick();
      if (fps->beCmpt()) return i;
    }
    return -1;
  }
};

}  // namespace

TEST_F(Governor, FiftySlowFramesDropTheRateAndAMinuteLaterItGoesBackUp) {
  EXPECT_EQ(TicksUntilCompatible(), AutoFPS::CHECK_CNT + 3)
      << "the figure takes the first three slow frames for a stall";
  EXPECT_EQ(eng::Application::targetFrameRate, AutoFPS::CMPT_FPS);
  EXPECT_EQ(fps->failCnt(), 0);

  const int minute = int(AutoFPS::HIGH_RETRY_DELAY * 30);
  eng::Engine::TickFrames(minute - 5);
  EXPECT_EQ(eng::Application::targetFrameRate, AutoFPS::CMPT_FPS) << "the retry waits a minute of game time";
  eng::Engine::TickFrames(10);
  EXPECT_EQ(eng::Application::targetFrameRate, fps->MaxFPS);
  EXPECT_FALSE(fps->beCmpt());
}

TEST_F(Governor, AfterTenDropsTheRateStaysLow) {
  const int minute = int(AutoFPS::HIGH_RETRY_DELAY * 30);
  for (int drop = 1; drop <= 10; ++drop) {
    ASSERT_GT(TicksUntilCompatible(), 0) << "drop " << drop;
    eng::Engine::TickFrames(minute + 5);
    ASSERT_FALSE(fps->beCmpt()) << "drop " << drop << " is retried";
  }
  ASSERT_GT(TicksUntilCompatible(), 0);
  EXPECT_EQ(fps->autoCmptCnt(), 11);
  EXPECT_EQ(TimeManager::Count(), 0u) << "no return is scheduled";
  eng::Engine::TickFrames(3 * minute);
  EXPECT_TRUE(fps->beCmpt());
  EXPECT_EQ(eng::Application::targetFrameRate, AutoFPS::CMPT_FPS);
}

TEST_F(Governor, SlowFramesAddUpAcrossChecksAndADropReplacesAnEarlierScheduledReturn) {
  // Driven by hand so that exactly the frames chosen are slow.
  auto frames = [this](int n, float rate) {
    eng::Time::smoothedFps = rate;
    for (int i = 0; i < n; ++i) fps->LateUpdate();
  };
  frames(30, 30);
  frames(1, 60);
  clock->Advance(AutoFPS::CHECK_IVT + 5);
  frames(1, 60);  // a check passes with 30 failures: they are kept
  EXPECT_FALSE(fps->beCmpt());
  frames(19, 30);
  EXPECT_FALSE(fps->beCmpt());
  frames(1, 30);
  EXPECT_TRUE(fps->beCmpt());
  EXPECT_EQ(TimeManager::Count(), 1u);

  fps->TryHighFPS();  // leaves the scheduled return in place
  EXPECT_EQ(eng::Application::targetFrameRate, fps->MaxFPS);
  frames(AutoFPS::CHECK_CNT, 30);
  EXPECT_TRUE(fps->beCmpt());
  EXPECT_EQ(TimeManager::Count(), 1u) << "the earlier return was cancelled";
}

TEST_F(Governor, AFrameJustUnderTheTargetIsNoFailure) {
  eng::Time::smoothedFps = float(fps->MaxFPS - 1);
  for (int i = 0; i < 100; ++i) fps->LateUpdate();
  EXPECT_EQ(fps->failCnt(), 0);
}

// A device that holds 60 frames a second through the pacing's jitter (frames 16.2 and 17.1 ms by
// turns) and a load of 150 ms, then 40 ms, every few seconds, as the game's start-up and mode
// switches have, never drops; one that keeps to 50 frames a second does within a second.
TEST_F(Governor, AMachineThatHolds60DoesNotDropThoughItStallsNowAndThen) {
  for (int i = 0; i < 60 * 600; ++i) {
    const int inCycle = i % 400;
    clock->SetFrameDelta(inCycle == 0 ? 0.150 : inCycle == 1 ? 0.040 : i % 2 ? 0.0162 : 0.0171);
    eng::Engine::Tick();
    ASSERT_FALSE(fps->beCmpt()) << "frame " << i << ", figure " << eng::Time::smoothedFps;
  }
  EXPECT_EQ(eng::Application::targetFrameRate, fps->MaxFPS);
  clock->SetFrameDelta(1.0 / 50);
  EXPECT_GT(TicksUntilCompatible(), 0);
}
