#pragma once
// The park's two fixed economy tables, looked up by the bus level clamped to the table.
#include <algorithm>
#include <array>
#include <cstdint>

struct BusParkData {
  // Spending money of every new visitor.
  static constexpr std::array<int32_t, 21> TOURIST_MONEY_PER_LEVEL = {
      10, 10, 20, 30, 50, 50, 50, 70, 110, 115, 125, 125, 165, 245, 245, 245, 265, 265, 425, 425, 425};
  // How many visitors one stay in the park may take in.
  static constexpr std::array<int32_t, 9> TOURIST_NUM_CAN_JOIN_PARK = {15, 15, 20, 30, 40, 40, 40, 40, 50};

  template <size_t N>
  static int32_t ByLevel(const std::array<int32_t, N>& table, int level) {
    return table[size_t(std::clamp(level, 0, int(N) - 1))];
  }
  static int32_t TouristMoney(int level) { return ByLevel(TOURIST_MONEY_PER_LEVEL, level); }
  static int32_t TouristNumCanJoinPark(int level) { return ByLevel(TOURIST_NUM_CAN_JOIN_PARK, level); }
};
