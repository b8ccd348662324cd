#pragma once
// The calendar clock: seconds since 1970-01-01 00:00:00 UTC and the device's time zone. Both can
// be pinned (tests that cross a day boundary in a chosen zone); by default they follow the system.
#include <cstdint>

namespace eng {

// A calendar date and time of day, in whichever zone the call says.
struct DateTime {
  int year = 1970, month = 1, day = 1;  // month and day count from 1
  int hour = 0, minute = 0, second = 0;
  bool operator==(const DateTime&) const = default;
};

class WallClock {
 public:
  // Seconds since 1970 UTC, with the fraction.
  static double UtcNow();
  // Offset of local time from UTC, in seconds east, at the moment `utcSeconds`.
  static int64_t LocalOffset(int64_t utcSeconds);

  static DateTime ToUtcDate(int64_t utcSeconds);
  static int64_t FromUtcDate(const DateTime& date);
  static DateTime ToLocalDate(int64_t utcSeconds);
  static int64_t FromLocalDate(const DateTime& date);
  // Days since 1970-01-01 of the local calendar date at `utcSeconds` (time of day dropped).
  static int64_t LocalDay(int64_t utcSeconds);

  // Pinning, for tests. A pinned clock stands still until set or advanced again.
  static void SetUtcNow(double utcSeconds);
  static void AdvanceUtc(double seconds);
  static void SetLocalOffset(int64_t secondsEast);
  // Back to the system clock and zone.
  static void Reset();

 private:
  static inline bool _utcPinned = false;
  static inline double _utcNow = 0;
  static inline bool _zonePinned = false;
  static inline int64_t _offset = 0;
};

}  // namespace eng
