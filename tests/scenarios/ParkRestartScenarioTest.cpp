// Quitting with visitors in the park and starting again: a second process on the same data folder
// has the same level, money, slots and visitors (how many, their money, how many are inside).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// The two summary lines the program prints at exit.
std::string Summary(const std::string& output) {
  std::string lines;
  for (const char* head : {"farefair: levels passed ", "farefair: visitors "}) {
    const size_t at = output.find(head);
    if (at != std::string::npos) lines += output.substr(at, output.find('\n', at) - at) + "\n";
  }
  return lines;
}

int VisitorsInside(const std::string& summary) {
  const std::string key = "inside the park ";
  const size_t at = summary.find(key);
  return at == std::string::npos ? -1 : std::atoi(summary.c_str() + at + key.size());
}

}  // namespace

TEST(ParkRestart, ASecondRunOnTheSameDataFolderHasTheSameVisitorsMoneyAndProgress) {
  const fs::path dir = fs::temp_directory_path() / ("ff_restart_" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string common = " --headless --no-draw --content " FF_CONTENT_DIR " --data-dir " + dir.string();
  // Four levels and the park stays after them: quits in the fourth stay, rides open, visitors inside.
  const ProgramRun first = RunFarefair("--autoplay --seed 3 --frames 19000" + common);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string before = Summary(first.output);
  ASSERT_GT(VisitorsInside(before), 0) << "the first run should quit with visitors inside the park:\n" << before;

  const ProgramRun second = RunFarefair("--frames 60" + common);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Summary(second.output), before);
  fs::remove_all(dir);
}
