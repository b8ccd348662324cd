#pragma once
// The daily record stored under "daily_reset": which day of play this is and today's counters.
#include <cstdint>
#include <optional>

struct DailyData {
  int32_t LoginDay = 1;       // day of play, 1 on the first day
  uint32_t LastLoginUtc = 0;  // seconds since 1970 of the last day change (or of creation)
  int32_t JoinGameCnt = 0;    // games joined today
  int32_t HasSign = 0;        // > 0 once the player has signed in today

  bool operator==(const DailyData&) const = default;

  // The stored record, or none when the setting is empty.
  static std::optional<DailyData> FetchCache();
  static void Save(const DailyData& data);
  // Moves the record on by `deltaDays` days: the day advances, the counters start over.
  void Reset(int32_t deltaDays);

  template <class F>
  static void Reflect(F& f) {
    f.Add("LoginDay", &DailyData::LoginDay).Add("LastLoginUtc", &DailyData::LastLoginUtc);
    f.Add("JoinGameCnt", &DailyData::JoinGameCnt).Add("HasSign", &DailyData::HasSign);
  }
};
