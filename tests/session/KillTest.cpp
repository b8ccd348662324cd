// The real program playing the real loop, killed with SIGKILL at random moments, twenty times
// in a row on one save: after each kill the store passes SQLite's integrity check, the game
// starts on it, the level never goes back and the money is never below the last write the
// program reported as kept.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Kept {
  long long level = 1, money = 0;
};

// Starts the game with `args`; its stdout comes through `out`.
pid_t Start(const std::vector<std::string>& args, int& out) {
  int pipes[2];
  if (pipe(pipes) != 0) return -1;
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipes[1], STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDERR_FILENO);
    close(pipes[0]);
    std::vector<char*> argv;
    const std::string exe = std::string(FF_BINARY_DIR) + "/bin/farefair";
    argv.push_back(const_cast<char*>(exe.c_str()));
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
    _exit(127);
  }
  close(pipes[1]);
  out = pipes[0];
  return pid;
}

// Reads what the game prints until `seconds` have passed (or, with `firstKept`, until its first
// "kept" line) or it closes its output; takes every "kept" line in `kept`. False when the game
// ended by itself before.
struct Output {
  int fd = -1;
  std::string line;  // a line cut between two reads
};

bool Follow(Output& out, double seconds, Kept& kept, std::string& text, bool firstKept = false) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  std::string& line = out.line;
  bool sawKept = false;
  for (;;) {
    if (sawKept) return true;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count();
    if (left <= 0) return true;
    pollfd p{out.fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left)) <= 0) continue;
    char buf[4096];
    const ssize_t n = read(out.fd, buf, sizeof buf);
    if (n <= 0) return false;
    for (ssize_t i = 0; i < n; ++i) {
      if (buf[i] != '\n') {
        line += buf[i];
        continue;
      }
      const bool isKept =
          std::sscanf(line.c_str(), "farefair: kept level %lld money %lld", &kept.level, &kept.money) == 2;
      if (isKept) text += line + "\n";
      line.clear();
      sawKept = sawKept || (isKept && firstKept);
    }
  }
}

struct Stored {
  std::string integrity;
  long long level = 1, money = 0;
};

Stored Inspect(const fs::path& file) {
  Stored s;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return s;
  auto each = [&](const char* sql, auto row) {
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    while (st && sqlite3_step(st) == SQLITE_ROW) row(st);
    sqlite3_finalize(st);
  };
  each("PRAGMA integrity_check",
       [&](sqlite3_stmt* st) { s.integrity += reinterpret_cast<const char*>(sqlite3_column_text(st, 0)); });
  each("SELECT key, value FROM prefs WHERE key IN ('cur_lv', 'coin_cnt', 'money_flying')", [&](sqlite3_stmt* st) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    if (key == "cur_lv")
      s.level = sqlite3_column_int64(st, 1);
    else
      s.money += sqlite3_column_int64(st, 1);
  });
  sqlite3_close(db);
  return s;
}

TEST(KillTest, TwentySigkillsInThePlayingLoopLoseNothingThatWasKept) {
  const fs::path dir = fs::temp_directory_path() / ("ff_kill_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937 moments(2026);
  std::uniform_real_distribution<double> after(0.3, 2.5);
  Kept kept;
  long long highestLevel = 1;
  for (int kill = 1; kill <= 20; ++kill) {
    Output out;
    const pid_t pid = Start({"--headless", "--no-draw", "--autoplay", "--park-stay", "8", "--frames", "100000000",
                             "--data-dir", dir.string(), "--print-saves"},
                            out.fd);
    ASSERT_GT(pid, 0);
    std::string lines;
    // The moment counts from the game's first write, so slow builds play as long as fast ones.
    // One run in the middle plays a whole minute, so even a slow sanitizer build on a loaded machine
    // gets past a level between the kills.
    const double window = kill == 10 ? 60.0 : after(moments);
    const bool stillPlaying = Follow(out, 120, kept, lines, true) && Follow(out, window, kept, lines);
    ::kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    Follow(out, 0.05, kept, lines);  // lines printed before the kill
    close(out.fd);
    ASSERT_TRUE(stillPlaying) << "kill " << kill << ": the game ended by itself";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

    const Stored s = Inspect(dir / "prefs.db");
    const std::string where = "kill " + std::to_string(kill) + ", last kept: level " + std::to_string(kept.level) +
                              " money " + std::to_string(kept.money);
    EXPECT_EQ(s.integrity, "ok") << where;
    EXPECT_GE(s.level, kept.level) << where;
    EXPECT_GE(s.level, highestLevel) << "the level never goes back: " << where;
    EXPECT_GE(s.money, kept.money) << where;
    highestLevel = std::max(highestLevel, s.level);
  }
  EXPECT_GT(highestLevel, 1) << "the bot got through levels between the kills";
  // The game starts on what is left and plays on.
  Output out;
  const pid_t pid = Start({"--headless", "--no-draw", "--frames", "120", "--data-dir", dir.string()}, out.fd);
  Kept ignored;
  std::string lines;
  Follow(out, 60, ignored, lines);
  close(out.fd);
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  fs::remove_all(dir);
}

}  // namespace
