// The install time and the daily record across runs, on the pinned calendar clock in a zone
// five hours west of UTC, where the UTC date and the local date part in the evening.
#include "ModelFixture.h"

namespace {

// In seconds, so -18000. The pinned start, 1700000000, is 22:13:20 UTC on 14 November 2023 and
// therefore 17:13:20 on the same date here.
constexpr int64_t ZONE = -5 * 3600;

class ProgressTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    eng::WallClock::SetLocalOffset(ZONE);
  }
  // A new run of the game: the models start over, the daily record logs in.
  static DailyResetModel& StartRun() {
    // The order matters: the models are dropped first, then Init deals with the install time, then
    // Login counts the day. What one run passes to the next goes through the settings store.
    FreshRun();
    GameModel::inst()->Init();
    DailyResetModel::inst()->Login();
    return *DailyResetModel::inst();
  }
};

TEST_F(ProgressTest, FirstRunWritesInstallTimeAndDayOne) {
  EXPECT_FALSE(eng::Prefs::HasKey("installation_utc"));
  DailyResetModel& daily = StartRun();
  EXPECT_TRUE(GameModel::inst()->Is1stInitall());
  EXPECT_EQ(eng::Prefs::GetString("installation_utc"), std::to_string(START_UTC));
  EXPECT_EQ(daily.LoginDay(), 1);
  // The text is compared as a whole, so a renamed field, another field order or an added space
  // fails here. Records already stored on a device have this form.
  EXPECT_EQ(eng::Prefs::GetString("daily_reset"),
            R"({"LoginDay":1,"LastLoginUtc":1700000000,"JoinGameCnt":0,"HasSign":0})");

  // A second start with the clock unmoved: the install time is now found in the store, which turns
  // the first-install flag off.
  StartRun();
  EXPECT_FALSE(GameModel::inst()->Is1stInitall()) << "the second run must find the install time";
  EXPECT_EQ(GameModel::inst()->installUtc(), uint32_t(START_UTC));
  EXPECT_EQ(GameModel::inst()->InstallDate(), (eng::DateTime{2023, 11, 14, 17, 13, 20}));
}

// The key is deleted between the two calls so that a repeated Init would show itself by writing it
// again. It stays away, because the second call within one run does nothing.
TEST_F(ProgressTest, InitRunsOncePerRun) {
  GameModel::inst()->Init();
  eng::Prefs::DeleteKey("installation_utc");
  GameModel::inst()->Init();
  EXPECT_FALSE(eng::Prefs::HasKey("installation_utc"));
}

// Install days are counted in blocks of 86400 seconds from the moment of installing, not from
// midnight: 86399 / 86400 + 1 is still 1, and one second later the sum gives 2.
TEST_F(ProgressTest, InstallDayTurnsAfterWholeDays) {
  StartRun();
  EXPECT_EQ(GameModel::inst()->InstallDay(), 1u);
  AdvanceUtc(86399);
  EXPECT_EQ(GameModel::inst()->InstallDay(), 1u);
  AdvanceUtc(1);
  EXPECT_EQ(GameModel::inst()->InstallDay(), 2u);
}

TEST_F(ProgressTest, ClockSetBackBeforeInstallGivesHugeInstallDay) {
  StartRun();
  AdvanceUtc(-10);
  // The difference is unsigned, so ten seconds before the install wrap to 4294967286. Divided by
  // 86400 that is 49710, and the day comes out as 49711.
  EXPECT_EQ(GameModel::inst()->InstallDay(), (uint32_t(0) - 10u) / 86400u + 1u);
}

struct DayCase {
  const char* name;
  eng::DateTime first, second;  // local times of the two runs
  int loginDay;                 // day of play at the second run
  // Also decides which login time the stored record must carry: the first run's when true, the
  // second run's when false.
  bool countersKept;
};

class DayChangeTest : public ProgressTest, public ::testing::WithParamInterface<DayCase> {};

TEST_P(DayChangeTest, SecondRun) {
  const DayCase& c = GetParam();
  SetUtcNow(double(eng::WallClock::FromLocalDate(c.first)));
  DailyResetModel& daily = StartRun();
  // Two joins and a sign-in give both counters a value that differs from a fresh record, so a
  // reset at the second run can be told from counters that were kept.
  daily.OnJoinGameOnce();
  daily.OnJoinGameOnce();
  daily.OnSignIn();
  const uint32_t firstUtc = uint32_t(eng::WallClock::FromLocalDate(c.first));

  const int64_t secondUtc = eng::WallClock::FromLocalDate(c.second);
  SetUtcNow(double(secondUtc));
  StartRun();
  // The reference was taken in the first run and is read after the models started over, so the
  // test relies on the singleton staying at the same address.
  EXPECT_EQ(daily.LoginDay(), c.loginDay);
  EXPECT_EQ(daily.JoinGameCnt(), c.countersKept ? 2 : 0);
  EXPECT_EQ(daily.HasSignIn(), c.countersKept);
  const auto stored = DailyData::FetchCache();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->LoginDay, c.loginDay);
  // The stored time moves only when the day of play changes. In the SameLocalDay case it stays at
  // 08:00 although the second login is at 22:30.
  EXPECT_EQ(stored->LastLoginUtc, c.countersKept ? firstUtc : uint32_t(secondUtc));
}

// The day of play grows by the difference of local calendar dates, not by elapsed days of 24
// hours. From 28 February 20:00 to 1 March 01:00 is 29 hours, yet with the leap day two dates have
// passed and the day is 3. A clock set back to an earlier date leaves the day and the counters as
// they were.
INSTANTIATE_TEST_SUITE_P(
    LocalCalendar, DayChangeTest,
    ::testing::Values(DayCase{"SameLocalDay", {2024, 3, 5, 8, 0, 0}, {2024, 3, 5, 22, 30, 0}, 1, true},
                      // 18:00 and 23:00 local are 23:00 and 04:00 UTC of the next day: still one local day.
                      DayCase{"UtcDateChangesLocalDoesNot", {2024, 3, 5, 18, 0, 0}, {2024, 3, 5, 23, 0, 0}, 1, true},
                      DayCase{"NextLocalDay", {2024, 3, 5, 22, 0, 0}, {2024, 3, 6, 7, 0, 0}, 2, false},
                      DayCase{"TwoMinutesOverMidnight", {2024, 3, 5, 23, 59, 0}, {2024, 3, 6, 0, 1, 0}, 2, false},
                      DayCase{"TenDaysLater", {2024, 3, 5, 12, 0, 0}, {2024, 3, 15, 9, 0, 0}, 11, false},
                      DayCase{"AcrossMonthEnd", {2024, 2, 28, 20, 0, 0}, {2024, 3, 1, 1, 0, 0}, 3, false},
                      DayCase{"ClockSetBack", {2024, 3, 5, 12, 0, 0}, {2024, 3, 4, 12, 0, 0}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The stored record is read back with no new login or quit in between, so each counter call has to
// write by itself. The sign-in is kept as the number 1, not as a boolean.
TEST_F(ProgressTest, CountersAreStoredAtOnce) {
  DailyResetModel& daily = StartRun();
  EXPECT_FALSE(daily.HasSignIn());
  daily.OnJoinGameOnce();
  daily.OnSignIn();
  EXPECT_EQ(DailyData::FetchCache()->JoinGameCnt, 1);
  EXPECT_EQ(DailyData::FetchCache()->HasSign, 1);
}

// FreshRun is used without Init or Login. The getters still answer with the values of a first day,
// so a LoginDay of 1 does not prove that a login took place; the empty cache does.
TEST_F(ProgressTest, NoRecordBeforeLogin) {
  FreshRun();
  const DailyResetModel& daily = *DailyResetModel::inst();
  EXPECT_EQ(daily.LoginDay(), 1);
  EXPECT_EQ(daily.JoinGameCnt(), 0);
  EXPECT_FALSE(daily.HasSignIn());
  EXPECT_FALSE(DailyData::FetchCache());
}

}  // namespace
