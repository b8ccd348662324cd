#include "platform/core/Random.h"

namespace eng {

std::mt19937_64& Random::engine() {
  static std::mt19937_64 e(kDefaultSeed);
  return e;
}

void Random::Seed(uint64_t seed) { engine().seed(seed); }

float Random::value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine()); }

float Random::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  return min + (max - min) * value();
}

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine());
}

// Braces, not parentheses: the draws then come x first in every build, where the order of a
// call's arguments is each compiler's own choice (gcc goes right to left, clang left to right).
Vec3 Random::insideUnitSphere() {
  for (;;) {
    const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
    if (glm::dot(p, p) <= 1) return p;
  }
}

}  // namespace eng
