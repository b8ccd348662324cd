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
// Field types: bool, integers (range-checked), floats, enums (as integers), std::string,
// std::vector, std::map<std::string, T>, std::shared_ptr and std::optional (null when empty),
// records with Reflect, and types with their own nlohmann to_json/from_json.
// Reading: a member missing from the text keeps the record's default, a member the record does
// not know is ignored, a member of the wrong kind makes the whole record unreadable (a damaged
// record is never half applied). A float written as null (JSON has no NaN) keeps its default.
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace prefs_json {

using Json = nlohmann::ordered_json;

// A text that does not fit the record; the message names the member ("allRides[2].payed: ...").
struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
struct FieldWriter;
template <class T>
struct FieldReader;

template <class T>
concept Record = requires(FieldWriter<T>& w, FieldReader<T>& r) {
  T::Reflect(w);
  T::Reflect(r);
};

template <class T> struct IsVector : std::false_type {};
template <class T, class A> struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T> struct IsStringMap : std::false_type {};
template <class T, class C, class A> struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class T> struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type {};

[[noreturn]] inline void Fail(const std::string& path, const char* what) {
  throw RecordError((path.empty() ? std::string("the record") : path) + ": " + what);
}

template <class T>
Json Write(const T& v);

template <class T>
void Read(const Json& j, T& v, std::string& path);

template <class T>
struct FieldWriter {
  const T& obj;
  Json& out;
  template <class C, class M>
  FieldWriter& Add(const char* name, M C::*member) {
    out[name] = Write(obj.*member);
    return *this;
  }
};

template <class T>
struct FieldReader {
  T& obj;
  const Json& in;
  std::string& path;
  template <class C, class M>
  FieldReader& Add(const char* name, M C::*member) {
    auto it = in.find(name);
    if (it == in.end()) return *this;
    const size_t mark = path.size();
    if (!path.empty()) path += '.';
    path += name;
    Read(*it, obj.*member, path);
    path.resize(mark);
    return *this;
  }
};

template <class T>
Json Write(const T& v) {
  if constexpr (Record<T>) {
    Json j = Json::object();
    FieldWriter<T> w{v, j};
    T::Reflect(w);
    return j;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(v);
  } else if constexpr (std::is_floating_point_v<T>) {
    return std::isfinite(v) ? Json(v) : Json(nullptr);
  } else if constexpr (IsVector<T>::value) {
    Json j = Json::array();
    for (const auto& e : v) j.push_back(Write(e));
    return j;
  } else if constexpr (IsStringMap<T>::value) {
    Json j = Json::object();
    for (const auto& [k, e] : v) j[k] = Write(e);
    return j;
  } else if constexpr (IsShared<T>::value || IsOptional<T>::value) {
    return v ? Write(*v) : Json(nullptr);
  } else {
    return Json(v);  // bool, integers, texts, and types with their own to_json
  }
}

template <class I>
void ReadInteger(const Json& j, I& v, const std::string& path) {
  if (!j.is_number_integer()) Fail(path, "expected a whole number");
  if (j.is_number_unsigned()) {
    const uint64_t u = j.get<uint64_t>();
    if (u > uint64_t(std::numeric_limits<I>::max())) Fail(path, "number out of range");
    v = I(u);
  } else {
    const int64_t s = j.get<int64_t>();
    if (s < int64_t(std::numeric_limits<I>::min()) || (s > 0 && uint64_t(s) > uint64_t(std::numeric_limits<I>::max())))
      Fail(path, "number out of range");
    v = I(s);
  }
}

template <class T>
void Read(const Json& j, T& v, std::string& path) {
  if constexpr (Record<T>) {
    if (!j.is_object()) Fail(path, "expected an object");
    FieldReader<T> r{v, j, path};
    T::Reflect(r);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!j.is_boolean()) Fail(path, "expected true or false");
    v = j.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    ReadInteger(j, raw, path);
    v = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    ReadInteger(j, v, path);
  } else if constexpr (std::is_floating_point_v<T>) {
    if (j.is_null()) return;
    if (!j.is_number()) Fail(path, "expected a number");
    v = j.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) Fail(path, "expected a text");
    v = j.get<std::string>();
  } else if constexpr (IsVector<T>::value) {
    if (!j.is_array()) Fail(path, "expected a list");
    T list(j.size());
    const size_t mark = path.size();
    for (size_t i = 0; i < j.size(); ++i) {
      path += '[' + std::to_string(i) + ']';
      Read(j[i], list[i], path);
      path.resize(mark);
    }
    v = std::move(list);
  } else if constexpr (IsStringMap<T>::value) {
    if (!j.is_object()) Fail(path, "expected an object");
    T table;
    const size_t mark = path.size();
    for (auto it = j.begin(); it != j.end(); ++it) {
      path += '[' + it.key() + ']';
      Read(it.value(), table[it.key()], path);
      path.resize(mark);
    }
    v = std::move(table);
  } else if constexpr (IsShared<T>::value) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    auto made = std::make_shared<typename T::element_type>();
    Read(j, *made, path);
    v = std::move(made);
  } else if constexpr (IsOptional<T>::value) {
    if (j.is_null()) {
      v.reset();
      return;
    }
    typename T::value_type value{};
    Read(j, value, path);
    v = std::move(value);
  } else {
    try {
      j.get_to(v);  // a type with its own from_json
    } catch (const std::exception& e) {
      Fail(path, e.what());
    }
  }
}

}  // namespace prefs_json

class PrefsJsonUtil {
 public:
  using Json = prefs_json::Json;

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
      eng::Log::Warning("stored \"{}\" does not fit its record ({}); read as absent and kept in \"damaged\"", key, problem);
      eng::Prefs::SetAside(key, problem);
    }
    return value;
  }

  // The record as a JSON value, members in declaration order.
  template <class T>
  static Json ToJson(const T& value) {
    return prefs_json::Write(value);
  }

  // The record read from a JSON value; none (and the reason in `problem`) when it does not fit.
  template <class T>
  static std::optional<T> FromJson(const Json& j, std::string* problem = nullptr) {
    T value{};
    std::string path;
    try {
      prefs_json::Read(j, value, path);
    } catch (const std::exception& e) {
      if (problem) *problem = e.what();
      return std::nullopt;
    }
    return value;
  }
};
