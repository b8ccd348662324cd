/*
 * Loads, stores and advances the daily record through the JSON settings.
 */
#include "shell/DailyData.h"

#include "core/PrefsDef.h"
#include "core/PrefsJsonUtil.h"
#include "core/TimeUtils.h"

std::optional<DailyData> DailyData::FetchCache() { return PrefsJsonUtil::GetObject<DailyData>(PrefsDef::DAILY_RESET); }

void DailyData::Save(const DailyData& data) { PrefsJsonUtil::SetObject(PrefsDef::DAILY_RESET, data); }

// Changes only this object; the caller must Save it. LoginDay 3 with deltaDays 2 becomes 5.
void DailyData::Reset(int32_t deltaDays) {
  LoginDay += deltaDays;
  LastLoginUtc = TimeUtils::UtcSecond();
  JoinGameCnt = 0;
  HasSign = 0;
}
