/*
 * Starts a fetch once the back end is ready and somebody has asked for one, in either order. Init
 * and FetchRemoteConfig each set a flag, and the call that finds the other's flag set goes on to
 * the service.
 */
#include "shell/RemoteConfig.h"

#include "platform/core/Log.h"

void RemoteConfig::Init() {
  _sdkReady = true;
  if (_hasFetch) FetchRemoteConfig();
}

void RemoteConfig::FetchRemoteConfig() {
  _hasFetch = true;
  if (!_sdkReady) return;  // Init repeats the call
  auto& service = eng::RemoteConfigs::Service();
  service.SetDefaults(_dictDef);
  service.Fetch(CACHE_EXPIRY_SEC, [this] { OnFetchComplete(); });
}

void RemoteConfig::OnFetchComplete() {
  auto& service = eng::RemoteConfigs::Service();
  switch (service.lastFetchStatus()) {
    case eng::FetchStatus::SUCCESS:
      eng::Log::Warning("Remote data loaded and ready");
      service.Activate();
      // Raised after Activate, so that a listener reads the new values.
      if (OnRemoteConfigReady) OnRemoteConfigReady();
      break;
    case eng::FetchStatus::PENDING: eng::Log::Warning("Latest Fetch call still pending."); break;
    case eng::FetchStatus::FAILURE_THROTTLED:
      eng::Log::Warning("Fetch throttled until {}", service.throttledEndTime());
      break;
    default: eng::Log::Warning("Fetch failed for unknown reason"); break;
  }
}
