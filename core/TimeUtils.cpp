/*
 * Reads wall-clock seconds and converts them to and from local dates through eng::WallClock.
 * UtcSecond keeps its last answer and uses the real-time clock to judge how old it is.
 */
#include "core/TimeUtils.h"

#include <cmath>

#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&TimeUtils::ResetStatics);
}  // namespace

void TimeUtils::ResetStatics() {
  // Zero marks the cache as empty, so the next UtcSecond reads the clock.
  _cacheUtcSecond = 0;
  _lastCheckSec = 0;
}

double TimeUtils::SecondsSinceEpoch() { return std::floor(eng::WallClock::UtcNow()); }

uint32_t TimeUtils::UtcSecond() {
  const float now = static_cast<float>(eng::Time::RealtimeNow());
  // A real time behind the last check (a new clock) counts as expired too.
  if (_cacheUtcSecond != 0 && now >= _lastCheckSec && now - _lastCheckSec <= 1.0f) return _cacheUtcSecond;
  // After a check at 10.0, a call at 10.8 gets the cached second and one at 11.2 comes here.
  _cacheUtcSecond = static_cast<uint32_t>(SecondsSinceEpoch());
  _lastCheckSec = now;
  return _cacheUtcSecond;
}

eng::DateTime TimeUtils::FromEpochSeconds(double totalSeconds) {
  return eng::WallClock::ToLocalDate(static_cast<int64_t>(std::floor(totalSeconds)));
}

double TimeUtils::ToEpochSeconds(const eng::DateTime& localDate) {
  return static_cast<double>(eng::WallClock::FromLocalDate(localDate));
}
