#pragma once
// The remote key/value configuration service. The game hands it defaults, asks it to fetch, and
// reads the active values; fetched values take effect only when activated. The local service
// keeps its "remote" side in memory: tests (and a build with no back end) put values there and
// choose how the next fetch ends. Fetches complete at once, on the calling thread.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace eng {

// One stored value, read in whichever form the caller wants (the forms of a remote config SDK).
class RemoteConfigValue {
 public:
  RemoteConfigValue() = default;
  explicit RemoteConfigValue(std::string data) : _data(std::move(data)) {}
  const std::string& StringValue() const { return _data; }
  // None when the text is not a whole number / a number / a boolean ("true", "false", "1", "0").
  std::optional<int64_t> LongValue() const;
  std::optional<double> DoubleValue() const;
  std::optional<bool> BooleanValue() const;
  std::vector<uint8_t> ByteArrayValue() const { return {_data.begin(), _data.end()}; }
  bool operator==(const RemoteConfigValue&) const = default;

 private:
  std::string _data;
};

enum class FetchStatus { NONE, SUCCESS, PENDING, FAILURE_THROTTLED, FAILURE };

class RemoteConfigService {
 public:
  using Dict = std::map<std::string, std::string>;

  // Replaces the defaults; they answer for every key that no activated value covers.
  void SetDefaults(const Dict& defaults) { _defaults = defaults; }
  // Fetches the remote values unless the last successful fetch is younger than `cacheExpiry`
  // seconds, then calls `onComplete` (with lastFetchStatus() telling how it ended).
  void Fetch(double cacheExpirySeconds, const std::function<void()>& onComplete);
  // Makes the last fetched values active; false when nothing new was fetched.
  bool Activate();

  bool Has(const std::string& key) const { return _active.count(key) || _defaults.count(key); }
  // The active value, else the default, else none.
  std::optional<RemoteConfigValue> GetValue(const std::string& key) const;

  FetchStatus lastFetchStatus() const { return _lastStatus; }
  // Seconds (on the service's clock) until which fetching is throttled.
  double throttledEndTime() const { return _throttledUntil; }
  int fetchCount() const { return _fetchCount; }

  // --- the local back end ---------------------------------------------------------------------
  void SetRemoteValue(const std::string& key, const std::string& value) { _remote[key] = value; }
  void ClearRemote() { _remote.clear(); }
  // How the next fetches end; SUCCESS by default. Throttling lasts `throttleSeconds`.
  void SetFetchOutcome(FetchStatus status, double throttleSeconds = 0);
  // The clock the cache expiry is measured on (seconds); the engine's clock by default.
  void SetClock(std::function<double()> now) { _now = std::move(now); }

 private:
  double Now() const;

  Dict _defaults, _remote, _fetched, _active;
  bool _hasFetched = false;
  FetchStatus _lastStatus = FetchStatus::NONE;
  FetchStatus _outcome = FetchStatus::SUCCESS;
  double _throttleSeconds = 0, _throttledUntil = 0;
  std::optional<double> _lastSuccess;
  int _fetchCount = 0;
  std::function<double()> _now;
};

namespace RemoteConfigs {
// The process-wide service (made on first use).
RemoteConfigService& Service();
// A fresh service (tests).
void ResetService();
}  // namespace RemoteConfigs

}  // namespace eng
