#include "shell/DailyData.h"

#include <ctime>

#include "park/RecordJson.h"

namespace {
const char* const DAILY_RESET = "daily_reset";
uint32_t UtcSecond() { return uint32_t(std::time(nullptr)); }
}  // namespace

std::optional<DailyData> DailyData::FetchCache() { return RecordJson::Load<DailyData>(DAILY_RESET); }

void DailyData::Save(const DailyData& data) { RecordJson::Store(DAILY_RESET, data); }

void DailyData::Reset(int32_t deltaDays) {
  LoginDay += deltaDays;
  LastLoginUtc = UtcSecond();
  JoinGameCnt = 0;
  HasSign = 0;
}

void to_json(nlohmann::ordered_json& j, const DailyData& v) {
  j = {{"LoginDay", v.LoginDay}, {"LastLoginUtc", v.LastLoginUtc}, {"JoinGameCnt", v.JoinGameCnt}, {"HasSign", v.HasSign}};
}

void from_json(const nlohmann::ordered_json& j, DailyData& v) {
  RecordJson::RequireObject(j, "the daily record");
  RecordJson::Read(j, "LoginDay", v.LoginDay);
  RecordJson::Read(j, "LastLoginUtc", v.LastLoginUtc);
  RecordJson::Read(j, "JoinGameCnt", v.JoinGameCnt);
  RecordJson::Read(j, "HasSign", v.HasSign);
}
