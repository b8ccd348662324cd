// Ten levels from a new save, played by the bot through the real game: every park stay ends at
// the bus stop (nothing wedges the avatar, the crowd does not grow past what the rides take in),
// and the money the stays bring unlocks something at least every second level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// "park stay 3: collected 50, invested 30, slots unlocked 1, ..." → 1, one entry per stay.
std::vector<int> UnlocksPerStay(const std::string& output) {
  std::vector<int> unlocks;
  std::istringstream lines(output);
  const std::string key = "slots unlocked ";
  for (std::string line; std::getline(lines, line);) {
    const size_t at = line.find(key);
    if (line.rfind("park stay ", 0) == 0 && at != std::string::npos)
      unlocks.push_back(std::atoi(line.c_str() + at + key.size()));
  }
  return unlocks;
}

}  // namespace

TEST(ParkGrowth, TenLevelsFromANewSaveUnlockSomethingAtLeastEverySecondLevel) {
  const fs::path dir = fs::temp_directory_path() / ("ff_growth_" + std::to_string(getpid()));
  fs::remove_all(dir);
  // 25 minutes of game time at most: ten levels and nine stays take about 17.
  const ProgramRun run = RunFarefair(
      "--autoplay --levels 1-10 --frames 90000 --seed 3 --headless --no-draw --content " FF_CONTENT_DIR " --data-dir " +
      dir.string());
  fs::remove_all(dir);
  ASSERT_EQ(run.exitCode, 0) << run.output;
  ASSERT_NE(run.output.find("farefair: levels passed 10,"), std::string::npos) << "a stay did not end:\n" << run.output;
  const std::vector<int> unlocks = UnlocksPerStay(run.output);
  ASSERT_EQ(unlocks.size(), 9u) << run.output;
  for (size_t i = 0; i + 1 < unlocks.size(); ++i)
    EXPECT_GT(unlocks[i] + unlocks[i + 1], 0) << "nothing unlocked in stays " << i + 1 << " and " << i + 2 << ":\n"
                                              << run.output;
}
