// The program boots the start-up scene headless on the virtual clock and goes into the game.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/farefair/Game.h"
#include "platform/core/Prefs.h"
#include "shell/BootTrace.h"
#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side out of each other's folders, and
// clearing first drops what an earlier run with the same id and name left. The caller removes the
// folder at the end.
fs::path FreshDataDir(const std::string& name) {
  fs::path dir = fs::temp_directory_path() / ("ff_boot_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir;
}

// Fails naming the first step that is missing or out of order, with the whole trace.
void ExpectInOrder(const std::vector<std::string>& trace, const std::vector<std::string>& expected) {
  // The search for each step starts just after the previous match. Other steps may lie between two
  // expected ones, but a step that occurs only earlier counts as missing, and one listed twice
  // must occur twice.
  auto at = trace.begin();
  std::string all;
  for (auto& s : trace) all += "\n  " + s;
  for (auto& step : expected) {
    auto found = std::find(at, trace.end(), step);
    ASSERT_NE(found, trace.end()) << "'" << step << "' missing or out of order in:" << all;
    at = found + 1;
  }
}

}  // namespace

TEST(BootScenario, AFreshSaveBootsThroughTheStartUpOrderIntoTheBus) {
  const fs::path dir = FreshDataDir("fresh");
  ff::Options o;
  o.headless = true;
  o.noDraw = true;
  o.noPhysics = true;
  o.frames = 90;
  o.dataDir = dir.string();
  o.contentDir = FF_CONTENT_DIR;
  // The trace is static and this test runs the game in its own process, so steps recorded before
  // would otherwise mix with this run's.
  BootTrace::Reset();
  ASSERT_EQ(ff::RunGame(o), 0);
  ExpectInOrder(BootTrace::steps(), {
                                        "GameInit created",
                                        "UI bundle proxy",
                                        "PreloadInit created: LoadUIPack queued",
                                        "device settings: 60 fps, portrait, no sleep, one touch",
                                        "daily-reset login",
                                        "ABConfig.Init",
                                        "GameModel.Init",
                                        "LoadUIPack",
                                        "UI package \"Preload\" loaded",
                                        "preload screen",
                                        "languages",
                                        "loading the game scene",
                                        "game scene loaded",
                                        "GamingCenter.EnterGame",
                                        "GamingCenter.JoinBus(0)",
                                    });
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(BootTrace::missing().empty()) << "start-up went on without " << BootTrace::missing().front();
  eng::Prefs::Open(dir / "prefs.db");
  // The fallback of -1 tells a key that was never written from a stored mode.
  EXPECT_EQ(eng::Prefs::GetInt("game_type", -1), 1) << "the first run plays the bus";
  eng::Prefs::Close();
  fs::remove_all(dir);
}

TEST(BootScenario, HeadlessFramesExitCleanlyAndABadOptionIsExitCodeTwo) {
  const fs::path dir = FreshDataDir("cli");
  const ProgramRun ok = RunFarefair("--headless --no-draw --no-physics --frames 3 --data-dir " + dir.string() +
                                    " --content " FF_CONTENT_DIR);
  EXPECT_EQ(ok.exitCode, 0) << ok.output;
  EXPECT_NE(ok.output.find("3 frames"), std::string::npos) << ok.output;
  // The value is not a number, so the option itself is known and only its argument is refused.
  const ProgramRun bad = RunFarefair("--frames many");
  EXPECT_EQ(bad.exitCode, 2) << bad.output;
  // Two codes in the list begin with zh, but a bare prefix is not accepted: the code must match in
  // full. The message has to name the option, the choices and the refused value.
  const ProgramRun badLang = RunFarefair("--lang zh");
  EXPECT_EQ(badLang.exitCode, 2) << badLang.output;
  EXPECT_NE(
      badLang.output.find("--lang: is one of en_US, zh_CN, zh_TW, pt, ru, ja, es, ko, id, de, ms, th, vi, ar, it, fr, "
                          "tr, uk, pl, nl, not 'zh'"),
      std::string::npos)
      << badLang.output;
  fs::remove_all(dir);
}

// The level stages of the "game_start" events in a data folder's analytics outbox.
std::vector<int> GameStartStages(const fs::path& dir) {
  std::vector<int> stages;
  std::ifstream outbox(dir / "analytics_outbox.jsonl");
  for (std::string line; std::getline(outbox, line);) {
    // The outbox holds one JSON object per line. A broken line makes parse throw, which fails the
    // test instead of being passed over.
    const auto event = nlohmann::json::parse(line);
    if (event["name"] != "game_start") continue;
    EXPECT_EQ(event["params"]["game_name"], 1) << "a bus game";
    stages.push_back(event["params"]["game_stage"].get<int>());
  }
  return stages;
}

// The whole chain of the real program: boot, the bot taps the play screen and drives, the
// analytics service starts with the game scene and the level start reaches the outbox once.
TEST(BootScenario, TheBotStartsTheLevelAndItsStartReachesTheOutboxOnce) {
  struct Case {
    const char* extra;
    int stage;
  };
  for (const Case c : {Case{"", 1}, Case{"--level 7", 7}}) {
    const fs::path dir = FreshDataDir("autoplay");
    // Physics stays on here, unlike in the other runs that play frames, because the bot has to
    // drive.
    const ProgramRun run = RunFarefair(std::string("--headless --no-draw --autoplay --frames 600 ") + c.extra +
                                       " --data-dir " + dir.string() + " --content " FF_CONTENT_DIR);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A start at stage n counts the n - 1 levels before it as passed: 0 for stage 1 and 6 for
    // stage 7.
    EXPECT_NE(run.output.find("farefair: levels passed " + std::to_string(c.stage - 1) + ", money 0, unlocked slots 0"),
              std::string::npos)
        << run.output;
    // Comparing with a list of one checks the stage and the number of events together, so a start
    // reported twice fails too.
    EXPECT_EQ(GameStartStages(dir), std::vector<int>{c.stage}) << c.extra;
    fs::remove_all(dir);
  }
}

// The mode played last comes back: a stored park with a visitor in it starts in the park; a
// stored park without visitors starts in the bus.
TEST(BootScenario, AStoredParkWithAVisitorStartsInTheParkAndWithoutOneInTheBus) {
  // The stored visitor data, then what the run should give: the game_name of the reported start
  // and the game_type found in the prefs afterwards.
  struct Case {
    const char* tourists;
    int gameName;
    int gameType;
  };
  const Case cases[] = {
      {R"({"lstTouristData":[{"markToured":1,"money":20}]})", 2, 2},
      {"", 1, 1},
  };
  for (const Case& c : cases) {
    const fs::path dir = FreshDataDir("park");
    eng::Prefs::Open(dir / "prefs.db");
    // Both cases store the park as the last mode, so only the visitor data decides where the
    // program starts.
    eng::Prefs::SetInt("game_type", 2);
    if (*c.tourists) eng::Prefs::SetString("tourist_data", c.tourists);
    // Closed before the launch, because the program opens the same data folder from a process of
    // its own.
    eng::Prefs::Close();
    const ProgramRun run = RunFarefair("--headless --no-draw --no-physics --frames 60 --data-dir " + dir.string() +
                                       " --content " FF_CONTENT_DIR);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream outbox(dir / "analytics_outbox.jsonl");
    std::vector<int> games;
    for (std::string line; std::getline(outbox, line);) {
      const auto event = nlohmann::json::parse(line);
      if (event["name"] == "game_start") games.push_back(event["params"]["game_name"].get<int>());
    }
    // Nothing touches the screen in this run, as it goes without the bot. The park must therefore
    // report exactly one start by itself, and the bus none.
    if (c.gameName == 2)
      EXPECT_EQ(games, std::vector<int>{2}) << "entering the park reports a park game start";
    else
      EXPECT_TRUE(games.empty()) << "a bus level reports its start on the first touch only";
    eng::Prefs::Open(dir / "prefs.db");
    // In the case without visitors the stored 2 must have become 1: the program writes the mode it
    // fell back to, not just plays it.
    EXPECT_EQ(eng::Prefs::GetInt("game_type", -1), c.gameType) << c.tourists;
    eng::Prefs::Close();
    fs::remove_all(dir);
  }
}
