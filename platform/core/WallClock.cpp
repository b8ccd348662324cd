/*
 * Gives the wall time and converts between seconds since 1970 and calendar dates, in UTC or local
 * time. Local dates go through the UTC conversions, shifted by LocalOffset(). The time and the
 * zone can be pinned separately, and a pinned value holds until Reset().
 */
#include "platform/core/WallClock.h"

#include <chrono>
#include <ctime>

namespace eng {
namespace {
constexpr int64_t kDay = 86400;

// Plain division rounds toward zero; this rounds down. For -1 and 86400 it gives -1, so the second
// before 1970 falls on the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's civil algorithms).
int64_t DaysFromCivil(int64_t y, int m, int d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before.
  y -= m <= 2;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // An era of 400 years has 146097 days. For 1970-01-01 the year is 1969, era 4, yoe 369 and doy
  // 306, so doe is 135080 and 4 * 146097 + 135080 - 719468 gives 0.
  return era * 146097 + doe - 719468;
}

DateTime CivilFromSeconds(int64_t s) {
  const int64_t days = FloorDiv(s, kDay);
  const int64_t secs = s - days * kDay;
  const int64_t z = days + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes out the leap days before dividing: 135080 - 92 + 3 - 0 is 134991, and over 365 that
  // gives 369.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  DateTime t;
  t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp 0 is March and 10 is January, so the last two months move the year on by one below.
  t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
  t.hour = static_cast<int>(secs / 3600);
  t.minute = static_cast<int>(secs / 60 % 60);
  t.second = static_cast<int>(secs % 60);
  return t;
}
}  // namespace

double WallClock::UtcNow() {
  if (_utcPinned) return _utcNow;
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int64_t WallClock::LocalOffset(int64_t utcSeconds) {
  if (_zonePinned) return _offset;
  const std::time_t t = static_cast<std::time_t>(utcSeconds);
  std::tm local{};
  // A moment the C library cannot convert is treated as UTC.
  if (!localtime_r(&t, &local)) return 0;
  return local.tm_gmtoff;
}

DateTime WallClock::ToUtcDate(int64_t utcSeconds) { return CivilFromSeconds(utcSeconds); }

int64_t WallClock::FromUtcDate(const DateTime& d) {
  return DaysFromCivil(d.year, d.month, d.day) * kDay + d.hour * 3600 + d.minute * 60 + d.second;
}

DateTime WallClock::ToLocalDate(int64_t utcSeconds) { return CivilFromSeconds(utcSeconds + LocalOffset(utcSeconds)); }

int64_t WallClock::FromLocalDate(const DateTime& d) {
  // The local fields are read as if they were UTC, which is off by exactly the offset: at 3600
  // east, 01:00 on 1970-01-01 reads as 3600 and ends as 0.
  const int64_t asUtc = FromUtcDate(d);
  // The offset at the guessed moment, corrected once more for a change of offset in between.
  int64_t utc = asUtc - LocalOffset(asUtc);
  utc = asUtc - LocalOffset(utc);
  return utc;
}

// At 28800 east, 57600 (16:00 UTC) gives 86400 / 86400 = 1, already the next local day.
int64_t WallClock::LocalDay(int64_t utcSeconds) { return FloorDiv(utcSeconds + LocalOffset(utcSeconds), kDay); }

void WallClock::SetUtcNow(double utcSeconds) {
  _utcPinned = true;
  _utcNow = utcSeconds;
}

void WallClock::AdvanceUtc(double seconds) {
  // Pins the present time first, so from here on the clock stands still between calls.
  if (!_utcPinned) SetUtcNow(UtcNow());
  _utcNow += seconds;
}

void WallClock::SetLocalOffset(int64_t secondsEast) {
  _zonePinned = true;
  _offset = secondsEast;
}

void WallClock::Reset() {
  _utcPinned = false;
  _zonePinned = false;
}

}  // namespace eng
