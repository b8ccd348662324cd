#pragma once
// A test driver for bus levels: holds the screen, and lets go whenever holding on would bring the
// bus into a traffic vehicle within the next few seconds. It reads traffic positions directly;
// it is not game logic.
#include <cstdint>
#include <unordered_map>

#include "platform/core/Math.h"

class BusAutoDriver {
 public:
  // Presses or lifts the finger for this frame; call once per frame before the tick.
  void Drive();
  bool holding() const { return _holding; }
  void Reset();

  float horizon = 3.0f;  // seconds looked ahead
  float step = 0.1f;

 private:
  bool HoldingIsSafe();

  bool _holding = false;
  std::unordered_map<uint32_t, eng::Vec3> _lastPos;  // traffic positions of the last frame
};
