#include "shell/DailyResetModel.h"

#include <ctime>

namespace {
uint32_t UtcSecond() { return uint32_t(std::time(nullptr)); }

// Days since 1970-01-01 of the local calendar date that `utc` falls on.
int64_t LocalDayNumber(uint32_t utc) {
  const std::time_t t = std::time_t(utc);
  std::tm local{};
  localtime_r(&t, &local);
  // Civil date → day number (proleptic Gregorian), so no time of day or DST shift is involved.
  const int64_t y = int64_t(local.tm_year) + 1900 - (local.tm_mon < 2 ? 1 : 0);
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t m = local.tm_mon + 1;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + local.tm_mday - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}
}  // namespace

void DailyResetModel::Login() {
  _dataCache = DailyData::FetchCache();
  if (!_dataCache) {
    _dataCache = DailyData{1, UtcSecond(), 0, 0};
    DailyData::Save(*_dataCache);
    return;
  }
  const int64_t days = LocalDayNumber(UtcSecond()) - LocalDayNumber(_dataCache->LastLoginUtc);
  if (days <= 0) return;  // same day, or the clock was set back
  _dataCache->Reset(int32_t(days));
  DailyData::Save(*_dataCache);
}

void DailyResetModel::OnJoinGameOnce() {
  if (!_dataCache) return;
  _dataCache->JoinGameCnt += 1;
  DailyData::Save(*_dataCache);
}

void DailyResetModel::OnSignIn() {
  if (!_dataCache) return;
  _dataCache->HasSign = 1;
  DailyData::Save(*_dataCache);
}
