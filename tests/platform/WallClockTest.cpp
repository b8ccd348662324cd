/*
 * Checks the conversion between second counts and calendar dates in both directions, the local day
 * under a fixed zone offset, and a clock pinned and advanced by hand. The offset and the pinned
 * time are set through static calls, so the fixture resets them after each test.
 */
#include <gtest/gtest.h>

#include "platform/core/WallClock.h"

using eng::DateTime;
using eng::WallClock;

namespace {

struct WallClockFixture : ::testing::Test {
  void TearDown() override { WallClock::Reset(); }
};

TEST_F(WallClockFixture, UtcDatesRoundTripAcrossEras) {
  struct Case {
    int64_t seconds;
    DateTime date;
  };
  const Case cases[] = {
      {0, {1970, 1, 1, 0, 0, 0}},
      {-1, {1969, 12, 31, 23, 59, 59}},
      {951782400, {2000, 2, 29, 0, 0, 0}},  // leap day of a year divisible by 400
      {1709164800, {2024, 2, 29, 0, 0, 0}},
      {4294967295, {2106, 2, 7, 6, 28, 15}},  // the last second an unsigned 32-bit count holds
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WallClock::ToUtcDate(c.seconds), c.date) << c.seconds;
    EXPECT_EQ(WallClock::FromUtcDate(c.date), c.seconds) << c.seconds;
  }
}

TEST_F(WallClockFixture, PinnedZoneDecidesTheLocalDay) {
  WallClock::SetLocalOffset(9 * 3600);                                            // UTC+9
  // Taking off the remainder 80000 gives midnight UTC, 1699920000. 14:59 UTC is 23:59 at UTC+9, so
  // two minutes more change the local day but not the UTC day.
  const int64_t lateUtc = 1700000000 - 1700000000 % 86400 + 14 * 3600 + 59 * 60;  // 14:59 UTC
  EXPECT_EQ(WallClock::ToLocalDate(lateUtc).hour, 23);
  EXPECT_EQ(WallClock::LocalDay(lateUtc + 120), WallClock::LocalDay(lateUtc) + 1)
      << "23:59 and 00:01 local are on consecutive days";
  const DateTime local = WallClock::ToLocalDate(lateUtc);
  EXPECT_EQ(WallClock::FromLocalDate(local), lateUtc);

  WallClock::SetLocalOffset(-5 * 3600);
  // -3600 - 18000 is -21600 local seconds: the day must round down to -1, not towards zero.
  EXPECT_EQ(WallClock::LocalDay(-3600), -1) << "1969-12-31 local before the epoch";
}

TEST_F(WallClockFixture, PinnedNowStandsStillUntilAdvanced) {
  WallClock::SetUtcNow(1000.5);
  EXPECT_EQ(WallClock::UtcNow(), 1000.5);
  WallClock::AdvanceUtc(2);
  EXPECT_EQ(WallClock::UtcNow(), 1002.5);
  WallClock::Reset();
  EXPECT_GT(WallClock::UtcNow(), 1.6e9) << "back on the system clock";
}

}  // namespace
