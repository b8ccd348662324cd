#pragma once
// The game's remote configuration keys.
struct RmtCfgKey {
  static constexpr const char* AD_CFG_V1 = "Ad_Cfg_V1";          // the advertising configuration (JSON text)
  static constexpr const char* USE_BILLBOARD = "Use_Billboard";  // "1" means on
};
