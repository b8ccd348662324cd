#pragma once
// The frame rate the frame-rate governor reads (Time::smoothedFps): the mean of the fastest 12 of
// the last 15 frame times. A load or a stall of a few frames is not taken for a slow device, and
// frame pacing's small jitter averages out, while a device that keeps missing the rate shows it
// within a quarter of a second.
#include <array>
#include <cstddef>

namespace eng {

class FrameRate {
 public:
  static constexpr size_t kFrames = 15, kKept = 12;
  // Every remembered frame as one at this rate.
  void Reset(double fps);
  // Remembers a frame of `seconds` (> 0); the figure after it.
  float Add(float seconds);

 private:
  std::array<float, kFrames> _times{};
  size_t _next = 0;
};

}  // namespace eng
