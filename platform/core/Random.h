#pragma once
#include <cstdint>
#include <random>

#include "platform/core/Math.h"

namespace eng {

// The one random source behind every draw the game makes; seed it for repeatable runs.
class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 20261223;  // the seed before any is given
  static void Seed(uint64_t seed);
  static float value();                         // [0, 1]
  static float Range(float min, float max);     // [min, max]
  static int Range(int min, int maxExclusive);  // [min, max), min when empty
  static Vec3 insideUnitSphere();
  static Vec2 insideUnitCircle();
  static std::mt19937_64& engine();
};

}  // namespace eng
