#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <csignal>
#include <filesystem>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

namespace fs = std::filesystem;

struct PrefsFile : ::testing::Test {
  fs::path file = fs::temp_directory_path() / ("ff_prefs_kill_" + std::to_string(::getpid()) + ".db");
  void TearDown() override {
    eng::Prefs::Close();
    for (const char* ext : {"", "-wal", "-shm"}) fs::remove(file.string() + ext);
  }
};

// "k12": built by appending (g++ 12 at -O3 misreads `"k" + std::to_string(i)` as an overlap).
std::string Name(char prefix, int i) {
  std::string s(1, prefix);
  s += std::to_string(i);
  return s;
}

// The child writes key after key, of all three kinds, and reports each write once it returned;
// with `idle` the store copies its log at idle moments, and every 300th write is followed by one.
[[noreturn]] void WriterProcess(const fs::path& file, int ackFd, bool idle) {
  eng::Prefs::UseIdleCheckpoints(idle);
  if (!eng::Prefs::Open(file)) _exit(3);
  for (int i = 0;; ++i) {
    const std::string key = Name('k', i);
    switch (i % 3) {
      case 0: eng::Prefs::SetInt(key, i); break;
      case 1: eng::Prefs::SetFloat(key, i + 0.5); break;
      default: eng::Prefs::SetString(key, Name('v', i)); break;
    }
    if (idle && i % 300 == 299) eng::Prefs::Idle(true);
    if (write(ackFd, &i, sizeof i) != sizeof i) _exit(4);
  }
}

// Kills land before the log is first copied and well after, while copies run.
TEST_F(PrefsFile, EveryWriteThatReturnedSurvivesSigkill) {
  for (int round = 0; round < 4; ++round) {
    const bool idle = round % 2 == 1;
    eng::Prefs::Close();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      WriterProcess(file, fds[1], idle);
    }
    close(fds[1]);
    // Kill at a different moment each round, mid-stream.
    const int killAfter = 150 + round * 1300;
    int acked = -1, got = 0;
    while (acked < killAfter && read(fds[0], &got, sizeof got) == sizeof got) acked = got;
    kill(pid, SIGKILL);
    while (read(fds[0], &got, sizeof got) == sizeof got) acked = got;  // acks already in the pipe
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer died of the kill";
    ASSERT_GE(acked, killAfter);

    ASSERT_TRUE(eng::Prefs::Open(file));
    for (int i = 0; i <= acked; ++i) {
      const std::string key = Name('k', i);
      ASSERT_TRUE(eng::Prefs::HasKey(key)) << key << " of " << acked << " acknowledged, round " << round;
      switch (i % 3) {
        case 0: ASSERT_EQ(eng::Prefs::GetInt(key), i) << key; break;
        case 1: ASSERT_EQ(eng::Prefs::GetFloat(key), i + 0.5) << key; break;
        default: ASSERT_EQ(eng::Prefs::GetString(key), Name('v', i)) << key; break;
      }
    }
  }
}

TEST_F(PrefsFile, ValueOfAnotherKindReadsAsAbsentWithOneWarning) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  eng::Prefs::SetInt("coin_cnt", 5);
  eng::Prefs::SetString("langue_code", "en");
  eng::LogCapture log;
  EXPECT_EQ(eng::Prefs::GetString("coin_cnt", "none"), "none");
  EXPECT_EQ(eng::Prefs::GetInt("langue_code", -1), -1);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains("'coin_cnt'"));
  EXPECT_TRUE(log.Contains("'langue_code'"));
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), 5) << "the value itself is kept";
}

TEST_F(PrefsFile, KeysAreExactTextsAndDeleteForgets) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  const std::string odd = "it's \"quoted\"; DROP TABLE prefs; --";
  eng::Prefs::SetString(odd, std::string("a\0b", 3));
  EXPECT_EQ(eng::Prefs::GetString(odd), std::string("a\0b", 3)) << "texts keep every byte";
  EXPECT_FALSE(eng::Prefs::HasKey("It's \"quoted\"; DROP TABLE prefs; --")) << "keys are case-sensitive";
  eng::Prefs::DeleteKey(odd);
  EXPECT_FALSE(eng::Prefs::HasKey(odd));
  eng::Prefs::Close();
  ASSERT_TRUE(eng::Prefs::Open(file));
  EXPECT_FALSE(eng::Prefs::HasKey(odd)) << "the delete was kept";
}

}  // namespace

// The child stores "alone", then writes "a" and "b" in one batch and, with `commit`, ends the
// batch; it reports and waits to be killed.
[[noreturn]] void BatchProcess(const fs::path& file, int ackFd, bool commit) {
  if (!eng::Prefs::Open(file)) _exit(3);
  eng::Prefs::SetInt("alone", 1);
  {
    eng::Prefs::Batch outer;
    eng::Prefs::SetInt("a", 1);
    {
      eng::Prefs::Batch inner;  // nested: only the outer one commits
      eng::Prefs::SetInt("b", 2);
    }
    if (!commit) {
      const int done = 1;
      if (write(ackFd, &done, sizeof done) != sizeof done) _exit(4);
      for (;;) pause();
    }
  }
  const int done = 1;
  if (write(ackFd, &done, sizeof done) != sizeof done) _exit(4);
  for (;;) pause();
}

TEST_F(PrefsFile, ABatchKilledBeforeItEndsLeavesNoneOfItsWritesAndAnEndedOneAll) {
  for (const bool commit : {false, true}) {
    SCOPED_TRACE(commit ? "ended batch" : "batch cut short");
    eng::Prefs::Close();
    for (const char* ext : {"", "-wal", "-shm"}) fs::remove(file.string() + ext);
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      BatchProcess(file, fds[1], commit);
    }
    close(fds[1]);
    int got = 0;
    ASSERT_EQ(read(fds[0], &got, sizeof got), static_cast<ssize_t>(sizeof got));
    kill(pid, SIGKILL);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(eng::Prefs::Open(file));
    EXPECT_EQ(eng::Prefs::GetInt("alone"), 1);
    EXPECT_EQ(eng::Prefs::HasKey("a"), commit);
    EXPECT_EQ(eng::Prefs::HasKey("b"), commit);
  }
}

// The file itself, without its log: what has been copied back so far.
uintmax_t FileBytes(const fs::path& file) { return fs::file_size(file); }

// Many writes land in the log first; the store's own thread copies them into the file without
// anyone asking or waiting, and once copied the log is used again from its start.
TEST_F(PrefsFile, TheStoresOwnThreadCopiesTheLogIntoTheFileAndTheLogIsReused) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  const uintmax_t empty = FileBytes(file);
  for (int i = 0; i < 3000; ++i) eng::Prefs::SetInt(Name('k', i), i);
  for (int wait = 0; wait < 400 && FileBytes(file) < empty + (64 << 10); ++wait) usleep(50000);
  ASSERT_GE(FileBytes(file), empty + (64 << 10)) << "nothing was copied into the file";
  eng::Prefs::Checkpoint();
  const auto wal = fs::file_size(file.string() + "-wal");
  for (int i = 0; i < 200; ++i) eng::Prefs::SetInt("coin_cnt", i);
  EXPECT_LE(fs::file_size(file.string() + "-wal"), wal) << "the log grew instead of starting over";
  eng::Prefs::Close();
  ASSERT_TRUE(eng::Prefs::Open(file));
  EXPECT_EQ(eng::Prefs::GetInt("k2999"), 2999);
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), 199);
}

// Without threads the copy waits for an idle moment: never inside a write, after a quiet spell of
// frames without writes, and at once when the game is paused.
TEST_F(PrefsFile, WithoutAThreadTheLogIsCopiedAtIdleMomentsOnly) {
  eng::Prefs::UseIdleCheckpoints(true);
  ASSERT_TRUE(eng::Prefs::Open(file));
  const uintmax_t empty = FileBytes(file);
  for (int i = 0; i < 3000; ++i) {
    eng::Prefs::SetInt(Name('k', i), i);
    eng::Prefs::Idle();  // a frame with a write is not quiet
  }
  EXPECT_EQ(FileBytes(file), empty) << "a write copied the log itself";
  for (int frame = 1; frame < 30; ++frame) eng::Prefs::Idle();
  EXPECT_EQ(FileBytes(file), empty) << "copied before the quiet spell was over";
  eng::Prefs::Idle();
  EXPECT_GT(FileBytes(file), empty + (64 << 10)) << "a quiet spell copied nothing";

  for (int i = 0; i < 3000; ++i) eng::Prefs::SetInt(Name('m', i), i);
  const uintmax_t before = FileBytes(file);
  eng::Prefs::Idle(true);
  EXPECT_GT(FileBytes(file), before) << "a pause copied nothing";
  eng::Prefs::UseIdleCheckpoints(false);
}
