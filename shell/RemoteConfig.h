#pragma once
// The game's wrapper around the remote configuration service: the defaults it hands over, the
// fetch (held back until the back end reports ready) and typed reads.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "core/DelegateDef.h"
#include "core/SingletonBase.h"
#include "platform/services/RemoteConfigService.h"

class RemoteConfig : public SingletonBase<RemoteConfig> {
 public:
  using Dict = std::map<std::string, std::string>;
  static constexpr double CACHE_EXPIRY_SEC = 15 * 60;

  // The back end calls it once it is ready; a fetch asked for earlier runs now.
  void Init();
  void FetchRemoteConfig();
  void AddRemoteConfig(const std::string& key, const std::string& value) { _dictDef[key] = value; }
  void SetRemoteConfig(const Dict& dict) { _dictDef = dict; }
  bool HasRemoteConfig(const std::string& key) const { return eng::RemoteConfigs::Service().Has(key); }

  // The value as text, 64-bit integer, double, boolean or byte array, whichever `T` is; none when
  // the key is unknown, the value has no such form, or `T` is none of these.
  template <class T>
  std::optional<T> GetRemoteConfigValue(const std::string& key) const {
    auto value = eng::RemoteConfigs::Service().GetValue(key);
    if (!value) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>)
      return value->StringValue();
    else if constexpr (std::is_same_v<T, int64_t>)
      return value->LongValue();
    else if constexpr (std::is_same_v<T, double>)
      return value->DoubleValue();
    else if constexpr (std::is_same_v<T, bool>)
      return value->BooleanValue();
    else if constexpr (std::is_same_v<T, std::vector<uint8_t>>)
      return value->ByteArrayValue();
    else
      return std::nullopt;
  }

  // Raised after fetched values were activated (nothing in the game listens yet).
  calleeVoid OnRemoteConfigReady;

  bool sdkReady() const { return _sdkReady; }
  bool hasFetch() const { return _hasFetch; }
  const Dict& dictDef() const { return _dictDef; }

 private:
  friend class SingletonBase<RemoteConfig>;
  friend struct ModelTestAccess;  // tests start a fresh run
  RemoteConfig() = default;
  void OnFetchComplete();

  Dict _dictDef;
  bool _sdkReady = false;
  bool _hasFetch = false;
};
