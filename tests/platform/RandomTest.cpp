// A seeded run draws the same numbers in the same places whichever compiler built the game: a
// point's coordinates are drawn x first, not in the order the compiler evaluates arguments.
#include <gtest/gtest.h>

#include "platform/core/Random.h"

using eng::Random;

TEST(RandomPoints, CoordinatesAreDrawnXFirst) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    Random::Seed(seed);
    eng::Vec3 expected;
    do expected = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    while (glm::dot(expected, expected) > 1);
    Random::Seed(seed);
    EXPECT_EQ(Random::insideUnitSphere(), expected) << "seed " << seed;

    Random::Seed(seed);
    eng::Vec2 flat;
    do flat = {Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    while (glm::dot(flat, flat) > 1);
    Random::Seed(seed);
    EXPECT_EQ(Random::insideUnitCircle(), flat) << "seed " << seed;
  }
}
