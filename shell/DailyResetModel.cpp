#include "shell/DailyResetModel.h"

#include "core/TimeUtils.h"
#include "platform/core/WallClock.h"

void DailyResetModel::Login() {
  _dataCache = DailyData::FetchCache();
  if (!_dataCache) {
    _dataCache = DailyData{1, TimeUtils::UtcSecond(), 0, 0};
    DailyData::Save(*_dataCache);
    return;
  }
  // Calendar days in local time: 23:59 and 00:01 on consecutive days are one day apart.
  const uint32_t now = TimeUtils::UtcSecond();
  const int64_t days = eng::WallClock::LocalDay(now) - eng::WallClock::LocalDay(_dataCache->LastLoginUtc);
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
