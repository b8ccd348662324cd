// The auto driver plays a handful of shipped levels to their end without a crash.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/bot/LevelPlaythrough.h"
#include "bus/BusGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace {

// Plays one level per parameter, each in a newly started engine with a fixed 1/60 s clock, a fixed
// random seed and emptied preferences, so no run leans on the one before. The fixture loads the
// game scene first; the test then judges the returned result and the static level number. A plain
// test beside it checks the level range parser without the fixture.
struct BotPlaythrough : ::testing::TestWithParam<int> {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    std::filesystem::create_directories(saveDir);
    eng::Prefs::Open(saveDir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(11);
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  }
  void TearDown() override {
    eng::Input::Clear();
    eng::Engine::Shutdown();
    // Closed before the folder that holds prefs.db is removed.
    eng::Prefs::Close();
    std::error_code ignored;
    std::filesystem::remove_all(saveDir, ignored);
  }
  // The process id keeps test processes running side by side out of each other's saves.
  const std::filesystem::path saveDir = std::filesystem::temp_directory_path() / ("ff_bot_" + std::to_string(getpid()));
};

}  // namespace

TEST_P(BotPlaythrough, ReachesTheEndWithoutACrashDeliversItsPassengersAndSettles) {
  const LevelPlaythroughResult r = LevelPlaythrough::Play(GetParam());
  EXPECT_TRUE(r.reachedEnd) << r.Line();
  EXPECT_EQ(r.crashes, 0) << r.Line();
  EXPECT_GT(r.boarded, 0) << r.Line();
  EXPECT_EQ(r.sharedSeats, 0) << "no two passengers on one seat: " << r.Line();
  EXPECT_EQ(r.delivered, r.boarded) << "every passenger who boarded gets off at the finish: " << r.Line();
  EXPECT_FALSE(r.failed) << r.Line();
  EXPECT_TRUE(r.settled) << "the toll gate settles the level once the bus is empty: " << r.Line();
  // Settling moves on to the next level, so playing 21 must leave 22.
  EXPECT_EQ(BusGameManager::gameLv, GetParam() + 1) << r.Line();
}

// Range leaves out its end: levels 1 to 21.
INSTANTIATE_TEST_SUITE_P(ShippedLevels, BotPlaythrough, ::testing::Range(1, 22));

TEST(LevelRange, Parses) {
  int a = 0, b = 0;
  EXPECT_TRUE(LevelPlaythrough::ParseRange("1-21", a, b));
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, 21);
  EXPECT_TRUE(LevelPlaythrough::ParseRange("5", a, b));
  // b still held 21 from the first call, so 5 shows it was overwritten.
  EXPECT_EQ(b, 5);
  EXPECT_FALSE(LevelPlaythrough::ParseRange("3-1", a, b));
  EXPECT_FALSE(LevelPlaythrough::ParseRange("x", a, b));
  EXPECT_FALSE(LevelPlaythrough::ParseRange("0-2", a, b));
}
