/*
 * Reads settings as text through RemoteConfig, once InitRmtCfg has started the layer.
 */
#include "shell/RmtCfg.h"

#include "shell/RemoteConfig.h"
#include "shell/RmtCfgKey.h"

void RmtCfg::InitRmtCfg(const std::map<std::string, std::string>* defaults) {
  // Has to come before the fetch, which hands the defaults to the service; null keeps those
  // already set.
  if (defaults) RemoteConfig::inst()->SetRemoteConfig(*defaults);
  RemoteConfig::inst()->FetchRemoteConfig();
  _hasInit = true;
}

std::string RmtCfg::AdCfgJsonStr() const { return _hasInit ? FetchRmtValue(RmtCfgKey::AD_CFG_V1) : std::string(); }

bool RmtCfg::UseBillboard() const { return _hasInit && FetchRmtValue(RmtCfgKey::USE_BILLBOARD) == "1"; }

std::string RmtCfg::FormatKey(const std::string& key, bool platform) { return platform ? "and_" + key : key; }

std::string RmtCfg::FetchRmtValue(const std::string& key) const {
  const RemoteConfig& config = *RemoteConfig::inst();
  std::string chosen = FormatKey(key, true);
  // The platform key is looked up twice before falling back to the plain key.
  if (!config.HasRemoteConfig(chosen) && !config.HasRemoteConfig(chosen)) chosen = FormatKey(key, false);
  // A key unknown under both names gives the empty text, which UseBillboard takes as false.
  return config.GetRemoteConfigValue<std::string>(chosen).value_or(std::string());
}
