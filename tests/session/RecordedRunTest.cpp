// Runs recorded once and kept in the repository replay to their kept state hashes in whichever
// build runs them: release, the sanitizer build and a clang build all check the same hashes,
// so a build whose arithmetic goes another way is caught, not just a replay that differs from a
// recording made by the same build.
//
// A change that is meant to change play (content, physics, the bot) changes the hashes too; then
// record the runs again, in the release build:
//   FF_RECORD_AGAIN=1 build/release/bin/test_session --gtest_filter='RecordedRun*'
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/farefair/SessionTape.h"
#include "core/PrefsDef.h"
#include "platform/core/Prefs.h"
#include "shell/GameType.h"
#include "tests/support/RunProgram.h"

namespace {

namespace fs = std::filesystem;

struct Recorded {
  const char* name;
  int level, gameType, money;  // the store it starts from
};

// A bus level from its start, and a park stay with money to spend.
const Recorded kRuns[] = {
    {"bus", 2, static_cast<int>(GameType::BUS), 0},
    {"park", 3, static_cast<int>(GameType::IDLE), 400},
};
constexpr int kFrames = 2400;

void PrintTo(const Recorded& r, std::ostream* os) { *os << r.name; }

struct RecordedRun : ::testing::TestWithParam<Recorded> {
  static fs::path File(const Recorded& r) { return fs::path(FF_RECORDINGS_DIR) / (std::string(r.name) + ".rec"); }
  static std::string Quiet() { return std::string(" --headless --no-draw --content ") + FF_CONTENT_DIR; }

  // Plays the run again with the bot from its start and keeps it in the repository.
  static void RecordAgain(const Recorded& r) {
    const fs::path save = fs::temp_directory_path() / ("ff_recorded_" + std::to_string(getpid()));
    fs::remove_all(save);
    fs::create_directories(save);
    eng::Prefs::Open(save / "prefs.db");
    eng::Prefs::SetInt(PrefsDef::CUR_LV, r.level);
    eng::Prefs::SetInt(PrefsDef::GAME_TYPE, r.gameType);
    eng::Prefs::SetInt(PrefsDef::COIN_CNT, r.money);
    eng::Prefs::Close();
    const ProgramRun run =
        RunFarefair("--autoplay --park-stay 600 --frames " + std::to_string(kFrames) + " --hash-every 30" +
                    " --data-dir " + save.string() + " --record " + File(r).string() + Quiet());
    fs::remove_all(save);
    ASSERT_EQ(run.exitCode, 0) << run.output;
  }
};

TEST_P(RecordedRun, ReplaysToTheKeptHashes) {
  const Recorded& r = GetParam();
  if (std::getenv("FF_RECORD_AGAIN")) RecordAgain(r);
  std::string error;
  const auto tape = ff::SessionTape::Read(File(r), error);
  ASSERT_TRUE(tape) << error;
  ASSERT_GT(tape->hashes.size(), 50u);
  EXPECT_GT(tape->events.size(), 10u) << "the bot's input is in the recording";

  const ProgramRun run = RunFarefair("--replay " + File(r).string() + Quiet());
  const std::string matched = "replay matched the recording: " + std::to_string(tape->hashes.size()) + " hashes";
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_NE(run.output.find(matched), std::string::npos)
      << run.output << "\nThe recording was made on content " << tape->start.content << ", this is "
      << ff::ContentVersion(FF_CONTENT_DIR) << ". If play was meant to change, record again (see " << __FILE__ << ").";
}

INSTANTIATE_TEST_SUITE_P(, RecordedRun, ::testing::ValuesIn(kRuns),
                         [](const ::testing::TestParamInfo<Recorded>& info) { return std::string(info.param.name); });

}  // namespace
