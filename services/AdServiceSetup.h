#pragma once
// Starts the local advertising service: its placements from "cfg/AdCfg", the chosen behaviour
// ("none", "always" or "flaky"), the pacing callbacks of AdLabor, the full-screen ad screen, and
// the service's own events reported to analytics (CollectAD).
#include <cstdint>
#include <string>

#include "platform/services/AdService.h"

class AdServiceSetup {
 public:
  static constexpr const char* CFG_PATH = "cfg/AdCfg";
  // False when the configuration cannot be read (the service then has no placements).
  static bool Start(const std::string& mode, uint64_t seed);
  // One service event as analytics gets it: source "local", unit and scene the placement's name,
  // group its kind, adType its kind's number (interstitial 0, rewarded 1, banner 2, native 3),
  // fcnt and ftotal its fills and loads so far.
  static void ReportEvent(const eng::AdEvent& e);
};
