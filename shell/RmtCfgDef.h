#pragma once
// Local defaults of the remote configuration: the advertising configuration shipped as the
// resource "cfg/AdCfg"; the billboard stays off.
#include <map>
#include <string>

struct RmtCfgDef {
  static constexpr bool USE_BILLBOARD = false;
  static inline std::map<std::string, std::string> defaultCfg;
  static inline std::string AdCfgDefault;

  // Builds defaultCfg; once at start-up.
  static void InitDefault();
  // The text of "cfg/AdCfg" (the advertising module reads it directly too).
  static std::string ReadAdDefaultCfg();
};
