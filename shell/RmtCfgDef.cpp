/*
 * Loads the advertising text from its resource and files it under the remote key; when the
 * resource is missing, an error is logged and an empty string is stored.
 */
#include "shell/RmtCfgDef.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "shell/RmtCfgKey.h"

void RmtCfgDef::InitDefault() {
  AdCfgDefault = ReadAdDefaultCfg();
  defaultCfg = {{RmtCfgKey::AD_CFG_V1, AdCfgDefault}};
}

std::string RmtCfgDef::ReadAdDefaultCfg() {
  auto text = eng::Resources::LoadText("cfg/AdCfg");
  if (!text) {
    eng::Log::Error("RmtCfgDef: the resource \"cfg/AdCfg\" is missing");
    return {};
  }
  return *text;
}
