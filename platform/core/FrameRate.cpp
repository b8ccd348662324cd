/*
 * Keeps the latest frame times in a ring and derives a rate from the shortest ones.
 */
#include "platform/core/FrameRate.h"

#include <algorithm>

namespace eng {

void FrameRate::Reset(double fps) {
  // A rate of zero or less falls back to 60.
  _times.fill(fps > 0 ? static_cast<float>(1.0 / fps) : 1.0f / 60.0f);
  _next = 0;
}

float FrameRate::Add(float seconds) {
  _times[_next] = seconds;
  _next = (_next + 1) % kFrames;
  // Sorts a copy, because the ring must stay in order of arrival. Twelve frames of 0.02 and three
  // of 0.5 give 12 / 0.24 = 50.
  std::array<float, kFrames> sorted = _times;
  std::partial_sort(sorted.begin(), sorted.begin() + kKept, sorted.end());
  float sum = 0;
  for (size_t i = 0; i < kKept; ++i) sum += sorted[i];
  return static_cast<float>(kKept) / sum;
}

}  // namespace eng
