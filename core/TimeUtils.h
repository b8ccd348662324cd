#pragma once
// Wall-clock seconds since 1970-01-01 00:00:00 UTC and calendar dates. The clock and the zone
// come from eng::WallClock, which tests can pin.
#include <cstdint>

#include "platform/core/WallClock.h"

class TimeUtils {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static inline const eng::DateTime Epoch{1970, 1, 1, 0, 0, 0};  // UTC

  // Whole seconds (rounded down) from Epoch to now.
  static double SecondsSinceEpoch();
  // SecondsSinceEpoch as an unsigned number, cached for one second of real time.
  static uint32_t UtcSecond();
  // Epoch plus `totalSeconds`, as a date on the device's local calendar.
  static eng::DateTime FromEpochSeconds(double totalSeconds);
  // Whole seconds (rounded down) from Epoch to a local date (the inverse of FromEpochSeconds).
  static double ToEpochSeconds(const eng::DateTime& localDate);

 private:
  static inline uint32_t _cacheUtcSecond = 0;
  static inline float _lastCheckSec = 0;
};
