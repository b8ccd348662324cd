#pragma once
// Field readers and the load/store pair for the stored records. A member missing from the text
// keeps the record's default and an unknown member is ignored, but a member of the wrong kind
// (text where a number belongs, a fraction in a whole number, a number out of range) makes the
// whole record unreadable, so a damaged record is never half applied.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

namespace RecordJson {

using Json = nlohmann::ordered_json;

struct BadRecord : std::runtime_error {
  using std::runtime_error::runtime_error;
};

template <class T>
void ReadValue(const Json& j, const char* name, T& out) {
  if constexpr (std::is_same_v<T, std::string>) {
    if (!j.is_string()) throw BadRecord(std::string(name) + " is not a text");
    out = j.get<std::string>();
  } else if constexpr (std::is_integral_v<T>) {
    if (!j.is_number_integer()) throw BadRecord(std::string(name) + " is not a whole number");
    if (j.is_number_unsigned()) {
      const auto v = j.get<uint64_t>();
      if (v > uint64_t(std::numeric_limits<T>::max())) throw BadRecord(std::string(name) + " is out of range");
      out = T(v);
    } else {
      const auto v = j.get<int64_t>();
      if (v < int64_t(std::numeric_limits<T>::min()) ||
          (v > 0 && uint64_t(v) > uint64_t(std::numeric_limits<T>::max())))
        throw BadRecord(std::string(name) + " is out of range");
      out = T(v);
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!j.is_number()) throw BadRecord(std::string(name) + " is not a number");
    out = j.get<T>();
  } else {
    static_assert(sizeof(T) == 0, "no reader for this field type");
  }
}

template <class T>
void ReadValue(const Json& j, const char* name, std::vector<T>& out) {
  if (!j.is_array()) throw BadRecord(std::string(name) + " is not a list");
  out.clear();
  out.reserve(j.size());
  for (const Json& e : j) ReadValue(e, name, out.emplace_back());
}

// Reads member `name` of the object `j` into `field` when present.
template <class T>
void Read(const Json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it != j.end()) ReadValue(*it, name, field);
}

inline void RequireObject(const Json& j, const char* what) {
  if (!j.is_object()) throw BadRecord(std::string(what) + " is not an object");
}

// Stores `value` as compact JSON text under `key`.
template <class T>
void Store(const std::string& key, const T& value) {
  Json j;
  to_json(j, value);
  eng::Prefs::SetString(key, j.dump());
}

// The record under `key`; none when the key is absent or empty, and none with one warning naming
// the key when the text does not parse or does not fit the record (the next write replaces it).
template <class T>
std::optional<T> Load(const std::string& key) {
  const std::string text = eng::Prefs::GetString(key);
  if (text.empty()) return std::nullopt;
  const Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    eng::Log::Warning("stored \"{}\" is not JSON; it is read as absent", key);
    return std::nullopt;
  }
  try {
    T value;
    from_json(j, value);
    return value;
  } catch (const std::exception& e) {
    eng::Log::Warning("stored \"{}\" does not fit its record ({}); it is read as absent", key, e.what());
    return std::nullopt;
  }
}

}  // namespace RecordJson
