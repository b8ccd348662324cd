#pragma once
// Stored records: one JSON object under one settings key. A record declares its fields once, in
// the engine's reflection style, and they are written in that order:
//
//   struct DailyData {
//     int32_t LoginDay = 1;
//     uint32_t LastLoginUtc = 0;
//     template <class F> static void Reflect(F& f) {
//       f.Add("LoginDay", &DailyData::LoginDay).Add("LastLoginUtc", &DailyData::LastLoginUtc);
//     }
//   };
//   PrefsJsonUtil::SetObject(PrefsDef::DAILY_RESET, data);
//   std::optional<DailyData> d = PrefsJsonUtil::GetObject<DailyData>(PrefsDef::DAILY_RESET);
//
// Records go through the engine's field walker (platform/core/JsonFields.h): a member missing
// from the text keeps the record's default, a member the record does not know is ignored, and a
// member of the wrong kind makes the whole record unreadable (a damaged record is never half
// applied).
#include <optional>
#include <string>

#include "platform/core/JsonFields.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

class PrefsJsonUtil {
 public:
  using Json = eng::Json;

  // Stores `value` as compact JSON text under `key`.
  template <class T>
  static void SetObject(const std::string& key, const T& value) {
    eng::Prefs::SetString(key, ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace));
  }

  // The record under `key`; none when the text is absent or empty (nothing is parsed), and none
  // with one warning naming the key when the text is not JSON or does not fit `T`: the text is
  // then kept aside as damaged (see eng::Prefs) and the key removed, so the default replaces it.
  template <class T>
  static std::optional<T> GetObject(const std::string& key) {
    const std::string text = eng::Prefs::GetString(key);
    if (text.empty()) return std::nullopt;
    const Json j = Json::parse(text, nullptr, false);
    if (j.is_discarded()) {
      eng::Log::Warning("stored \"{}\" is not JSON; read as absent and kept in \"damaged\"", key);
      eng::Prefs::SetAside(key, "not JSON");
      return std::nullopt;
    }
    std::string problem;
    std::optional<T> value = FromJson<T>(j, &problem);
    if (!value) {
      eng::Log::Warning("stored \"{}\" does not fit its record ({}); read as absent and kept in \"damaged\"", key,
                        problem);
      eng::Prefs::SetAside(key, problem);
    }
    return value;
  }

  // The record as a JSON value, members in declaration order.
  template <class T>
  static Json ToJson(const T& value) {
    return eng::WriteJson(value);
  }

  // The record read from a JSON value; none (and the reason in `problem`) when it does not fit.
  template <class T>
  static std::optional<T> FromJson(const Json& j, std::string* problem = nullptr) {
    return eng::ReadRecord<T>(j, problem);
  }
};
