#pragma once
// One visitor's stored record, a member of "tourist_data".
#include <cstdint>
#include <nlohmann/json_fwd.hpp>

struct TouristData {
  int32_t markToured = 0;  // bit i = ride i done; bit 0 is the ticket gate (inside the park)
  int32_t money = 0;       // remaining spending money

  bool operator==(const TouristData&) const = default;
};

void to_json(nlohmann::ordered_json& j, const TouristData& v);
void from_json(const nlohmann::ordered_json& j, TouristData& v);
