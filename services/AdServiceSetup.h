#pragma once
// Starts the local advertising service: its placements from "cfg/AdCfg", the chosen behaviour
// ("none", "always" or "flaky"), the pacing callbacks of AdLabor and the full-screen ad screen.
#include <cstdint>
#include <string>

class AdServiceSetup {
 public:
  static constexpr const char* CFG_PATH = "cfg/AdCfg";
  // False when the configuration cannot be read (the service then has no placements).
  static bool Start(const std::string& mode, uint64_t seed);
};
