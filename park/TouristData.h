#pragma once
// One visitor's stored record, a member of "tourist_data".
#include <cstdint>

struct TouristData {
  int32_t markToured = 0;  // bit i = ride i done; bit 0 is the ticket gate (inside the park)
  int32_t money = 0;       // remaining spending money

  bool operator==(const TouristData&) const = default;

  template <class F>
  static void Reflect(F& f) {
    f.Add("markToured", &TouristData::markToured).Add("money", &TouristData::money);
  }
};
