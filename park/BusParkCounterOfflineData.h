#pragma once
// A park visit cut off by a pause or quit, stored under "counter_offline" until the next start.
#include <cstdint>

struct BusParkCounterOfflineData {
  int32_t cost = 0;
  int32_t earn = 0;
  float dur = 0;  // visit time so far, seconds

  bool operator==(const BusParkCounterOfflineData&) const = default;

  template <class F>
  static void Reflect(F& f) {
    f.Add("cost", &BusParkCounterOfflineData::cost).Add("earn", &BusParkCounterOfflineData::earn);
    f.Add("dur", &BusParkCounterOfflineData::dur);
  }
};
