/*
 * Moves configuration values through stages: a successful fetch copies the remote map to a fetched
 * one, and Activate makes that the active map. Lookups try the active values, then the defaults.
 * Fetch checks the cache age first, then the throttle, and only then applies the preset outcome.
 */
#include "platform/services/RemoteConfigService.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <memory>

#include "platform/core/Time.h"

namespace eng {

namespace {
// The whole text as a number; none when it is empty or anything is left over.
template <class T>
std::optional<T> WholeNumber(const std::string& text) {
  T v{};
  const char* end = text.data() + text.size();
  auto [p, err] = std::from_chars(text.data(), end, v);
  // "42" gives 42, while "42 " and "4x" give none. A number too large for the type gives none too
  // and is not clamped.
  if (err != std::errc() || p != end || text.empty()) return std::nullopt;
  return v;
}

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
// This standard library (the web build's) reads no floating-point text with from_chars; strtod
// does, once the forms from_chars refuses (leading space or '+', hexadecimal) are turned away.
template <>
std::optional<double> WholeNumber<double>(const std::string& text) {
  if (text.empty() || std::isspace(static_cast<unsigned char>(text[0])) || text[0] == '+' ||
      text.find_first_of("xX") != std::string::npos)
    return std::nullopt;
  char* stop = nullptr;
  // strtod sets errno on a range error but never clears it, so an old ERANGE would make a good
  // number look bad.
  errno = 0;
  const double v = std::strtod(text.c_str(), &stop);
  if (errno == ERANGE || stop != text.c_str() + text.size()) return std::nullopt;
  return v;
}
#endif
}  // namespace

std::optional<int64_t> RemoteConfigValue::LongValue() const { return WholeNumber<int64_t>(_data); }

std::optional<double> RemoteConfigValue::DoubleValue() const { return WholeNumber<double>(_data); }

std::optional<bool> RemoteConfigValue::BooleanValue() const {
  // The match is exact: "True" or "yes" gives none.
  if (_data == "true" || _data == "1") return true;
  if (_data == "false" || _data == "0") return false;
  return std::nullopt;
}

double RemoteConfigService::Now() const {
  if (_now) return _now();
  // The engine's clock: virtual in headless runs, so a run replays exactly.
  return Time::RealtimeNow();
}

// Applies from the next fetch that gets past the cache and the throttle; a throttle already
// running keeps its end time.
void RemoteConfigService::SetFetchOutcome(FetchStatus status, double throttleSeconds) {
  _outcome = status;
  _throttleSeconds = throttleSeconds;
}

void RemoteConfigService::Fetch(double cacheExpirySeconds, const std::function<void()>& onComplete) {
  const double now = Now();
  // With a success at 100 s and an expiry of 60, a fetch at 130 s is cached and one at 160 s is
  // not.
  const bool cached = _lastSuccess && now - *_lastSuccess < cacheExpirySeconds;
  if (cached) {
    // Reports success without fetching, so a following Activate returns false unless an earlier
    // fetch is still waiting. A fresh cache also answers during a throttle.
    _lastStatus = FetchStatus::SUCCESS;
  } else if (_throttledUntil > now) {
    _lastStatus = FetchStatus::FAILURE_THROTTLED;
  } else {
    _fetchCount += 1;
    _lastStatus = _outcome;
    if (_outcome == FetchStatus::SUCCESS) {
      // A copy, so later changes to the remote values stay unseen until another fetch succeeds.
      _fetched = _remote;
      _hasFetched = true;
      _lastSuccess = now;
    } else if (_outcome == FetchStatus::FAILURE_THROTTLED) {
      _throttledUntil = now + _throttleSeconds;
    }
  }
  if (onComplete) onComplete();
}

bool RemoteConfigService::Activate() {
  if (!_hasFetched) return false;
  // Replaces the whole map: a key no longer in the fetched values falls back to its default.
  _active = _fetched;
  _hasFetched = false;
  return true;
}

std::optional<RemoteConfigValue> RemoteConfigService::GetValue(const std::string& key) const {
  if (auto it = _active.find(key); it != _active.end()) return RemoteConfigValue(it->second);
  if (auto it = _defaults.find(key); it != _defaults.end()) return RemoteConfigValue(it->second);
  return std::nullopt;
}

namespace RemoteConfigs {
static std::unique_ptr<RemoteConfigService>& Slot() {
  static std::unique_ptr<RemoteConfigService> service;
  return service;
}
RemoteConfigService& Service() {
  if (!Slot()) Slot() = std::make_unique<RemoteConfigService>();
  return *Slot();
}
// Destroys the old service, so references from Service() must be taken again.
void ResetService() { Slot() = std::make_unique<RemoteConfigService>(); }
}  // namespace RemoteConfigs

}  // namespace eng
