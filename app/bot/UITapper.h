#pragma once
// Taps a UI object as a finger does: down on one frame, up on the next, at the object's centre.
#include "platform/core/Math.h"

namespace eng {
class UIObject;
}

class UITapper {
 public:
  // Lifts a finger put down on the frame before; true while a tap is under way (the bot waits).
  bool Step();
  // Puts the finger down on `target` (at `at`, a share of its size) when it is shown; false when
  // there is nothing to tap.
  bool Tap(const eng::UIObject* target, eng::Vec2 at = {0.5f, 0.5f});
  bool busy() const { return _down; }

 private:
  bool _down = false;
  eng::Vec2 _at{0};
};
