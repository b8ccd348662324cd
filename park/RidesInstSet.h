#pragma once
// Everything stored under "rides_inst": the slot records and the money lying in every hub.
// Records are shared so a slot can hold its own record while the set grows.
#include <cstdint>
#include <memory>
#include <vector>

#include "park/RidesInst.h"

struct RidesInstSet {
  std::vector<std::shared_ptr<RidesInst>> allRides;  // in the order of first lookup
  std::vector<int32_t> moneyInHub;                   // entry i = money in hub number i

  static RidesInstSet Empty() { return {}; }

  template <class F>
  static void Reflect(F& f) {
    f.Add("allRides", &RidesInstSet::allRides).Add("moneyInHub", &RidesInstSet::moneyInHub);
  }
};
