// Stores that lie: values whose own type disagrees with their kind, values outside their key's
// range, oversized records, damaged records, and files that cannot be kept at all. Nothing is
// lost (a damaged value is kept aside), nothing crashes, and the player's save is read if it can be.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace {

namespace fs = std::filesystem;

// The smallest record that can be stored: one integer, listed under the name "n" that the JSON
// text uses. A string in that field is enough to make the record damaged.
struct Rec {
  int32_t n = 0;
  template <class F>
  static void Reflect(F& f) {
    f.Add("n", &Rec::n);
  }
};

// Raw SQL on a store file, as another program (or a damaged disk) would write it.
void Raw(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  char* err = nullptr;
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
  sqlite3_free(err);
  sqlite3_close(db);
}

// Gives the first column of the first row, or -1 when there is no row or the query fails, so a
// broken query can't pass for a count of 0.
int64_t Count(const fs::path& file, const std::string& sql) {
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  sqlite3_stmt* st = nullptr;
  sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr);
  const int64_t n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int64(st, 0) : -1;
  sqlite3_finalize(st);
  sqlite3_close(db);
  return n;
}

// The store isn't opened here: the tests prepare the file in different ways first and open it
// themselves.
struct PrefsFaults : ::testing::Test {
  fs::path dir = fs::temp_directory_path() / ("ff_prefs_faults_" + std::to_string(::getpid()));
  fs::path file = dir / "prefs.db";
  void SetUp() override { fs::create_directories(dir); }
  void TearDown() override {
    eng::Prefs::Close();
    // A test may stop while the folder is still read-only, and its files couldn't be removed then.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
};

TEST_F(PrefsFaults, ValuesAreCheckedByTheirOwnTypeAndTheirKeysRange) {
  struct Case {
    const char* key;
    const char* sqlValue;  // stored with the kind "integer"
    int64_t expected;      // what the game reads (the fallback when damaged)
    bool damaged;
  };
  // The edges differ by key: coin_cnt takes 2147483647 while cur_lv stops one below it, and
  // sfx_mute takes 1 but not 2. Text, a blob and a float too large for an integer are refused
  // whatever the key.
  const Case cases[] = {
      {"cur_lv", "'abc'", 1, true},        {"coin_cnt", "1e300", 0, true},
      {"cur_lv", "-5", 1, true},           {"cur_lv", "2147483647", 1, true},
      {"cur_lv", "25", 25, false},         {"cur_lv", "2147483646", 2147483646, false},
      {"coin_cnt", "-1", 0, true},         {"coin_cnt", "2147483647", 2147483647, false},
      {"coin_cnt", "4294967296", 0, true}, {"sfx_mute", "2", 0, true},
      {"sfx_mute", "1", 1, false},         {"coin_cnt", "x'00ff'", 0, true},
  };
  for (const Case& c : cases) {
    const int64_t fallback = std::string(c.key) == "cur_lv" ? 1 : 0;
    // Opening and closing once creates the tables that the raw SQL below writes to.
    ASSERT_TRUE(eng::Prefs::Open(file));
    eng::Prefs::Close();
    // SQLite lets a column hold a value of another type, so text or a blob can sit beside the kind
    // for an integer. Emptying "damaged" first keeps the count at the end to this case alone.
    Raw(file, std::string("DELETE FROM damaged; INSERT OR REPLACE INTO prefs VALUES('") + c.key + "', 1, " +
                  c.sqlValue + ")");
    ASSERT_TRUE(eng::Prefs::Open(file));
    eng::LogCapture log;
    EXPECT_EQ(eng::Prefs::GetInt(c.key, fallback), c.expected) << c.key << " " << c.sqlValue;
    EXPECT_EQ(log.Count(eng::LogLevel::Warning), c.damaged ? 1 : 0) << c.key << " " << c.sqlValue;
    if (c.damaged) {
      EXPECT_TRUE(log.Contains(std::string("'") + c.key + "'"));
      EXPECT_FALSE(eng::Prefs::HasKey(c.key)) << "the default takes its place";
      // The first read moved the bad value away, so this one finds no key and falls back without
      // another warning.
      EXPECT_EQ(eng::Prefs::GetInt(c.key, fallback), fallback);
      EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1) << "warned once, not at every read";
    }
    eng::Prefs::Close();
    // Compares with the same SQL literal that was written, so the value must have kept its type as
    // well as its content.
    EXPECT_EQ(
        Count(file, std::string("SELECT count(*) FROM damaged WHERE key = '") + c.key + "' AND value IS " + c.sqlValue),
        c.damaged ? 1 : 0)
        << "the damaged value is kept as it was: " << c.sqlValue;
  }
}

TEST_F(PrefsFaults, ADamagedRecordIsKeptAsideBeforeItsDefaultReplacesIt) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  // Well-formed JSON with the wrong type in its field, so it is the record's reading that fails
  // and not the parser.
  eng::Prefs::SetString("rides_inst", R"({"n":"seven"})");
  eng::LogCapture log;
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Rec>("rides_inst"));
  EXPECT_EQ(log.lines().size(), 1u);
  EXPECT_FALSE(eng::Prefs::HasKey("rides_inst"));
  PrefsJsonUtil::SetObject("rides_inst", Rec{3});
  EXPECT_EQ(PrefsJsonUtil::GetObject<Rec>("rides_inst")->n, 3);
  // Clears the settings but not the values set aside, as the count below shows.
  eng::Prefs::DeleteAll();
  eng::Prefs::Close();
  // The reason must begin with the field's name, and the time must lie within ten minutes of now
  // in epoch seconds.
  EXPECT_EQ(Count(file, R"(SELECT count(*) FROM damaged WHERE key = 'rides_inst' AND value = '{"n":"seven"}'
                           AND reason LIKE 'n: %' AND abs(time - strftime('%s','now')) < 600)"),
            1);
}

TEST_F(PrefsFaults, ARecordOverTheCapIsRefusedBeforeItIsParsed) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  // 40 MB of nesting: parsing it would take minutes and gigabytes.
  eng::Prefs::SetString("tourist_data", std::string(40u << 20, '['));
  eng::LogCapture log;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(PrefsJsonUtil::GetObject<Rec>("tourist_data"));
  // A generous limit: it tells refusing by size from parsing, which would run far beyond it,
  // without depending on a fast machine.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_TRUE(log.Contains("over the cap"));
  EXPECT_FALSE(eng::Prefs::HasKey("tourist_data"));
  // Exactly at the cap, which shows that the limit is inclusive.
  eng::Prefs::SetString("tourist_data", std::string(eng::Prefs::kMaxTextBytes, 'x'));
  EXPECT_EQ(eng::Prefs::GetString("tourist_data").size(), eng::Prefs::kMaxTextBytes) << "the cap itself is allowed";
  eng::Prefs::Close();
  // The refused text is kept whole: all 40 * 2^20 characters, not cut to the cap.
  EXPECT_EQ(Count(file, "SELECT length(value) FROM damaged WHERE key = 'tourist_data'"), int64_t(40) << 20);
}

// The store's file cannot be kept: the file is left exactly as it was, the reason names it, and
// the session plays on in memory.
void ExpectUnkept(const fs::path& file, const std::string& reasonPart) {
  // A missing file counts as size 0. The size is compared again after Close, so a write that grows
  // or shrinks the file is caught; a change of equal length needs a check by the caller.
  const auto before = fs::exists(file) ? fs::file_size(file) : 0;
  eng::LogCapture log;
  // Open returns false, yet the reads and writes below must still work, on a store held in memory
  // that starts with defaults.
  EXPECT_FALSE(eng::Prefs::Open(file));
  const std::string& problem = eng::Prefs::Problem();
  EXPECT_NE(problem.find(file.string()), std::string::npos) << problem;
  EXPECT_NE(problem.find(reasonPart), std::string::npos) << problem;
  EXPECT_TRUE(log.Contains("progress can't be saved: " + file.string()));
  EXPECT_EQ(eng::Prefs::GetInt("cur_lv", 1), 1);
  eng::Prefs::SetInt("cur_lv", 4);
  EXPECT_EQ(eng::Prefs::GetInt("cur_lv", 1), 4) << "writes hold for the session";
  eng::Prefs::Close();
  EXPECT_EQ(fs::exists(file) ? fs::file_size(file) : 0, before);
}

TEST_F(PrefsFaults, AForeignOrMalformedFileIsNeitherUsedNorOverwritten) {
  // A valid database with a table of the expected name but other columns, so the name alone must
  // not be taken as proof that the file is the game's own.
  Raw(file, "CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES('theirs', x'01')");
  ExpectUnkept(file, "another program");
  // Looks at the content as well, since the helper compares sizes only.
  EXPECT_EQ(Count(file, "SELECT count(*) FROM prefs WHERE name = 'theirs'"), 1);

  fs::remove(file);
  std::ofstream(file) << std::string(8192, 'z');
  ExpectUnkept(file, "not a database");
}

// Run as another user when the tests run as root, who could write anywhere.
TEST_F(PrefsFaults, AReadOnlyFolderStillReadsTheSaveAndSaysItWontBeKept) {
  ASSERT_TRUE(eng::Prefs::Open(file));
  eng::Prefs::SetInt("cur_lv", 7);
  eng::Prefs::SetInt("coin_cnt", 500);
  // Closed before the fork below: an SQLite connection must not be carried into a child process.
  eng::Prefs::Close();
  // The folder loses its write permission too, because SQLite creates its journal files beside the
  // database.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // Root isn't held back by permission bits, and a process that gives up root can't take it back
  // for later tests. A child does it instead and ends afterwards.
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: once the user id is dropped, the right to change the group is gone.
    if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
    // Failures recorded by the test framework in the child wouldn't reach the parent, so each
    // check sets its own bit and the exit status carries them. A result of 12, for instance, means
    // 4 and 8 failed.
    int fails = 0;
    if (eng::Prefs::Open(file)) fails |= 1;
    if (eng::Prefs::Problem().find(file.string()) == std::string::npos) fails |= 2;
    if (eng::Prefs::Problem().find("not writable") == std::string::npos) fails |= 4;
    if (eng::Prefs::GetInt("cur_lv") != 7 || eng::Prefs::GetInt("coin_cnt") != 500) fails |= 8;
    eng::Prefs::SetInt("cur_lv", 8);
    if (eng::Prefs::GetInt("cur_lv") != 8) fails |= 16;
    eng::Prefs::Close();
    // Leaves without running exit handlers or static destructors, which belong to the parent's
    // test run.
    _exit(fails);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A child killed by a signal has no exit status to decode, so that is ruled out first.
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "bit 1: opened; 2/4: reason; 8: save not read; 16: session writes lost";
  fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
  ASSERT_TRUE(eng::Prefs::Open(file));
  // Still 7: the 8 written by the child lived in its memory only and never reached the file.
  EXPECT_EQ(eng::Prefs::GetInt("cur_lv"), 7) << "the file is as it was";
}

}  // namespace
