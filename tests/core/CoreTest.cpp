/*
 * Tests the frame driver that a start-up scene creates, the timers and routines it steps, and the
 * clock helpers. The first fixture writes small scene files into a temporary content folder and
 * loads them through the engine, so the driver comes to life as an authored component. The second
 * drives real time and wall-clock time separately to show when a cached second is renewed. Virtual
 * clocks replace waiting throughout.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "core/Core.h"
#include "core/TimeManager.h"
#include "core/TimeUtils.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace {

namespace fs = std::filesystem;

// A content folder of its own with a start-up scene holding the frame driver.
struct CoreFixture : ::testing::Test {
  // Read while the fixture is constructed, before SetUp points the engine at the temporary folder;
  // TearDown needs it to undo that.
  fs::path original = eng::Paths::ContentDir();
  fs::path dir = fs::temp_directory_path() / ("ff_core_" + std::to_string(::getpid()));

  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is in the file
    // before a scene is loaded from it.
    std::ofstream(dir / rel) << text;
  }
  void SetUp() override {
    Write("Scenes/Boot.json",
          R"({"name":"Boot","objects":[{"name":"Core","components":[{"type":"Core","isDebug":true}]}]})");
    Write("Scenes/Gaming.json", R"({"name":"Gaming","objects":[{"name":"Level"},
        {"name":"StrayCore","components":[{"type":"Core"}]}]})");
    eng::Paths::SetContentDir(dir);
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(0.1));
    TimeManager::ClearInvoke();
  }
  void TearDown() override {
    // Timers outlive a test, and their callbacks capture its locals by reference; they have to go
    // before another test ticks.
    TimeManager::ClearInvoke();
    eng::Engine::Shutdown();
    eng::Paths::SetContentDir(original);
    fs::remove_all(dir);
  }
};

TEST_F(CoreFixture, BootSceneDriverAdvancesTimersOnScaledTime) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  ASSERT_TRUE(Core::inst);
  EXPECT_TRUE(Core::inst->isDebug) << "authored field";
  EXPECT_TRUE(Core::inst->IsMainThread());
  int runs = 0;
  TimeManager::Add(1.0f, calleeVoid([&] { ++runs; }), true);
  eng::Engine::TickFrames(10);  // 1 s at 0.1 s a frame
  EXPECT_EQ(runs, 1);
  eng::Time::timeScale = 0;  // paused: game time stands
  const float played = TimeManager::GetPlayingTime();
  eng::Engine::TickFrames(30);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(TimeManager::GetPlayingTime(), played);
  eng::Time::timeScale = 2;
  // Five frames of 0.1 s at double speed make one second of game time, enough for the repeating
  // timer's second run.
  eng::Engine::TickFrames(5);
  EXPECT_EQ(runs, 2);
}

TEST_F(CoreFixture, FirstDriverWinsAndSurvivesSceneChanges) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  Core* first = Core::inst.get();
  ASSERT_TRUE(first);
  int runs = 0;
  TimeManager::Add(0.1f, calleeVoid([&] { ++runs; }), true);
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  EXPECT_EQ(Core::inst.get(), first) << "the driver survives the scene change";
  // The reference turns false once its object is destroyed, which is what the check after the tick
  // relies on.
  eng::Ref<eng::GameObject> stray = eng::FindByName("StrayCore");
  ASSERT_TRUE(stray);
  eng::Engine::Tick();
  EXPECT_FALSE(stray) << "the later driver destroys its own object";
  // The timer is due once per 0.1 s frame; a second driver advancing it in the same frame would
  // give 2.
  EXPECT_EQ(runs, 1) << "and never drives the timers";
  EXPECT_TRUE(eng::FindByName("Level"));
  eng::Engine::TickFrames(3);
  EXPECT_EQ(runs, 4);
}

TEST_F(CoreFixture, MainThreadIsTheCreatorsOnly) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  // Starts as true so that a thread which never wrote the answer would fail the test. The join
  // makes the read afterwards safe from a race.
  bool elsewhere = true;
  std::thread([&] { elsewhere = Core::inst->IsMainThread(); }).join();
  EXPECT_FALSE(elsewhere);
}

TEST_F(CoreFixture, RoutinesStepOncePerFrameUntilDone) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  Core& core = *Core::inst;
  int a = 0, b = 0;
  uint32_t bId = 0;
  core.StartRoutine([&] { return ++a < 3; });
  // The id is captured by reference since it is assigned only when StartRoutine returns. That
  // works because a new routine takes its first step in a later tick, not inside the call.
  bId = core.StartRoutine([&] {
    ++b;
    core.StartRoutine([&] { return false; });  // steps from the next frame on
    core.StopRoutine(bId);                     // a routine may stop itself
    // Returning true asks for another step, but the stop made during this step wins, so b stays 1.
    return true;
  });
  eng::Engine::Tick();
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 1);
  // The counting routine and the nested one are left. The nested one ends at its first step, the
  // counting one when a reaches 3.
  EXPECT_EQ(core.RoutineCount(), 2u);
  eng::Engine::TickFrames(5);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(core.RoutineCount(), 0u);
}

struct TimeUtilsFixture : ::testing::Test {
  // Not owned: the engine takes the clock over in SetUp, so the pointer is good only until
  // Shutdown.
  eng::VirtualClock* clock = nullptr;
  void SetUp() override {
    auto c = std::make_unique<eng::VirtualClock>(0.25);
    clock = c.get();
    eng::Engine::Init(std::move(c));
    clock->Advance(1000);  // past any cached check of an earlier run
  }
  void TearDown() override {
    // The wall clock's set time and offset are global and would carry over into later tests.
    eng::WallClock::Reset();
    eng::Engine::Shutdown();
  }
};

TEST_F(TimeUtilsFixture, UtcSecondIsCachedForOneSecondOfRealTime) {
  eng::WallClock::SetUtcNow(1700000000.75);
  EXPECT_EQ(TimeUtils::SecondsSinceEpoch(), 1700000000.0) << "rounded down";
  EXPECT_EQ(TimeUtils::UtcSecond(), 1700000000u);
  eng::WallClock::AdvanceUtc(30);  // the wall clock jumps; real time has not moved
  EXPECT_EQ(TimeUtils::UtcSecond(), 1700000000u);
  clock->Advance(1.0);
  EXPECT_EQ(TimeUtils::UtcSecond(), 1700000000u) << "exactly one second is still cached";
  clock->Advance(0.25);
  // 1.25 s of real time have passed, more than the one second allowed, so the jump of 30 shows at
  // last.
  EXPECT_EQ(TimeUtils::UtcSecond(), 1700000030u);
}

TEST_F(TimeUtilsFixture, EpochSecondsToLocalDatesAndBack) {
  eng::WallClock::SetLocalOffset(2 * 3600);  // UTC+2
  EXPECT_EQ(TimeUtils::FromEpochSeconds(0), (eng::DateTime{1970, 1, 1, 2, 0, 0}));
  EXPECT_EQ(TimeUtils::FromEpochSeconds(59.9), (eng::DateTime{1970, 1, 1, 2, 0, 59}));
  const double stamp = 1709251199;  // 2024-02-29 23:59:59 UTC
  // Two hours on from the last second of a leap day crosses into March: 23:59:59 becomes 01:59:59.
  EXPECT_EQ(TimeUtils::FromEpochSeconds(stamp), (eng::DateTime{2024, 3, 1, 1, 59, 59}));
  EXPECT_EQ(TimeUtils::ToEpochSeconds(TimeUtils::FromEpochSeconds(stamp)), stamp);
  // Midnight local time at UTC+2 comes two hours before midnight UTC, hence -2 * 3600.
  EXPECT_EQ(TimeUtils::ToEpochSeconds(TimeUtils::Epoch), -7200) << "the epoch read as a local date";
}

}  // namespace
