// Quitting with visitors in the park and starting again: a second process on the same data folder
// has the same level, money, slots and visitors (how many, their money, how many are inside).
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/RunProgram.h"

namespace fs = std::filesystem;

namespace {

// The two summary lines the program prints at exit.
std::string Summary(const std::string& output) {
  static const std::regex kLine("farefair: (levels passed|visitors) [^\n]*");
  std::string lines;
  for (std::sregex_iterator it(output.begin(), output.end(), kLine), end; it != end; ++it) lines += it->str() + "\n";
  return lines;
}

int VisitorsInside(const std::string& summary) {
  std::smatch m;
  return std::regex_search(summary, m, std::regex("inside the park (\\d+)")) ? std::stoi(m[1]) : -1;
}

}  // namespace

TEST(ParkRestart, ASecondRunOnTheSameDataFolderHasTheSameVisitorsMoneyAndProgress) {
  const fs::path dir = fs::temp_directory_path() / ("ff_restart_" + std::to_string(getpid()));
  fs::remove_all(dir);
  const std::string common = " --headless --no-draw --content " FF_CONTENT_DIR " --data-dir " + dir.string();
  // Three levels and the park stays after them: quits in the third stay, rides open, visitors inside.
  const ProgramRun first = RunFarefair("--autoplay --seed 3 --frames 16000" + common);
  ASSERT_EQ(first.exitCode, 0) << first.output;
  const std::string before = Summary(first.output);
  ASSERT_GT(VisitorsInside(before), 0) << "the first run should quit with visitors inside the park:\n" << before;

  const ProgramRun second = RunFarefair("--frames 60" + common);
  ASSERT_EQ(second.exitCode, 0) << second.output;
  EXPECT_EQ(Summary(second.output), before);
  fs::remove_all(dir);
}
