#pragma once
// A park visit cut off by a pause or quit, stored under "counter_offline" until the next start.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

struct BusParkCounterOfflineData {
  int32_t cost = 0;
  int32_t earn = 0;
  float dur = 0;  // visit time so far, seconds

  bool operator==(const BusParkCounterOfflineData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const BusParkCounterOfflineData& v);
void from_json(const nlohmann::ordered_json& j, BusParkCounterOfflineData& v);
