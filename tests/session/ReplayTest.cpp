// Record and replay: a recorded bus level and a recorded park stay replay to the recorded state
// hashes, twice in one process (so nothing left over from a run changes the next); a recording
// whose input was changed is told apart.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/farefair/Game.h"
#include "app/farefair/SessionTape.h"
#include "core/PrefsDef.h"
#include "platform/core/Prefs.h"
#include "shell/GameType.h"

namespace {

namespace fs = std::filesystem;

struct Replay : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("ff_replay_" + std::to_string(getpid()));
  // Clears what a run with the same process id left behind. The store goes in save/ and the
  // recordings sit beside it in dir.
  void SetUp() override {
    fs::remove_all(dir);
    fs::create_directories(dir / "save");
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs the game inside the test process and returns its exit code; the tests below expect 0 for
  // a replay that matches, 1 for one that differs and 2 for a recording that is refused.
  static int Run(std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--no-draw", "--content", FF_CONTENT_DIR});
    const ff::ParseResult parsed = ff::ParseOptions(args);
    EXPECT_EQ(parsed.error, "");
    return ff::RunGame(parsed.options);
  }
  // Records `frames` frames of the bot playing from the save in `dir/save`.
  fs::path Record(const std::string& name, int frames) {
    const fs::path file = dir / (name + ".rec");
    EXPECT_EQ(Run({"--autoplay", "--data-dir", (dir / "save").string(), "--frames", std::to_string(frames),
                   "--park-stay", "600", "--record", file.string(), "--hash-every", "30"}),
              0);
    return file;
  }
  // Returns void because the ASSERT macros leave the function with a plain return.
  static void ExpectReplaysTwice(const fs::path& file) {
    std::string error;
    const auto tape = ff::SessionTape::Read(file, error);
    ASSERT_TRUE(tape) << error;
    // A state that stood still would replay without a mismatch and prove nothing. With 2400 frames
    // hashed every 30 there are about 80 hashes, so more than 40 distinct values are needed.
    std::set<uint64_t> distinct;
    for (const auto& [frame, hash] : tape->hashes) distinct.insert(hash);
    EXPECT_GT(distinct.size(), tape->hashes.size() / 2) << "the state moves between hashes";
    EXPECT_GT(tape->events.size(), 10u) << "the bot's input is recorded";
    for (int run = 0; run < 2; ++run) EXPECT_EQ(Run({"--replay", file.string()}), 0) << "replay " << run + 1;
  }
  // Closes the store again so that the game, running in this same process, opens the file itself.
  void Save(int level, int gameType, int money) {
    eng::Prefs::Open(dir / "save" / "prefs.db");
    eng::Prefs::SetInt(PrefsDef::CUR_LV, level);
    eng::Prefs::SetInt(PrefsDef::GAME_TYPE, gameType);
    eng::Prefs::SetInt(PrefsDef::COIN_CNT, money);
    eng::Prefs::Close();
  }
};

TEST_F(Replay, ABusLevelReplaysToTheRecordedHashesTwiceInOneProcess) {
  Save(2, static_cast<int>(GameType::BUS), 0);
  ExpectReplaysTwice(Record("bus", 2400));
}

TEST_F(Replay, AParkStayReplaysToTheRecordedHashesTwiceInOneProcess) {
  Save(3, static_cast<int>(GameType::IDLE), 400);
  ExpectReplaysTwice(Record("park", 2400));
}

TEST_F(Replay, AChangedInputGoesAnotherWayAndTheReplaySaysSo) {
  Save(1, static_cast<int>(GameType::BUS), 0);
  const fs::path file = Record("bus", 900);
  // The bot's first press comes a second later.
  std::ifstream in(file);
  std::string text, line;
  bool moved = false;
  while (std::getline(in, line)) {
    const size_t at = line.find("\"in\":\"down\"");
    if (!moved && at != std::string::npos) {
      // A line starts with {"f": which is 5 characters, so stoi reads from the first digit up to
      // the comma. A press at frame 120 has its line rewritten to 180, with everything from the
      // comma on kept.
      const int frame = std::stoi(line.substr(5));
      line = "{\"f\":" + std::to_string(frame + 60) + line.substr(line.find(','));
      moved = true;
    }
    text += line + "\n";
  }
  ASSERT_TRUE(moved);
  // The old contents are all in text by now, so the file can be truncated. The unnamed stream
  // closes at the end of the statement, which flushes it before the replay reads.
  std::ofstream(file) << text;
  EXPECT_EQ(Run({"--replay", file.string()}), 1);
}

TEST_F(Replay, ARecordingKeepsTheStoreItStartedFromAndTheReplayLeavesTheSaveAlone) {
  Save(4, static_cast<int>(GameType::BUS), 77);
  const fs::path file = Record("bus", 120);
  std::string error;
  const auto tape = ff::SessionTape::Read(file, error);
  ASSERT_TRUE(tape) << error;
  bool level = false, money = false;
  for (const auto& e : tape->start.store) {
    level = level || (e.key == PrefsDef::CUR_LV && e.i == 4);
    money = money || (e.key == PrefsDef::COIN_CNT && e.i == 77);
  }
  EXPECT_TRUE(level && money);
  EXPECT_EQ(tape->frameTimes.size(), 120u);

  // Gives the save other values than the recording holds, 9 and 5 against 4 and 77, so a replay
  // that read or wrote the save would show.
  Save(9, static_cast<int>(GameType::BUS), 5);
  EXPECT_EQ(Run({"--replay", file.string()}), 0) << "the replay starts from the recorded store, not from today's save";
  eng::Prefs::Open(dir / "save" / "prefs.db");
  EXPECT_EQ(eng::Prefs::GetInt(PrefsDef::CUR_LV), 9) << "the player's save is not touched";
  eng::Prefs::Close();
}

TEST_F(Replay, ABrokenRecordingIsRefusedWithTheFileAndLine) {
  const fs::path file = dir / "broken.rec";
  std::ofstream(file) << "{\"farefair_session\":1}\n";
  EXPECT_EQ(Run({"--replay", file.string()}), 2);
  std::string error;
  EXPECT_FALSE(ff::SessionTape::Read(file, error));
  EXPECT_NE(error.find(file.string() + ":1:"), std::string::npos) << error;
}

}  // namespace
