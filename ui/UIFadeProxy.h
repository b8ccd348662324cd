#pragma once
// The stand-alone scale fade of windows for any widget: in, it grows from nothing with a little
// overshoot while it fades in; out, it shrinks away and fades a moment later. The HUD's
// auto-pilot tag comes and goes this way.
#include <functional>

#include "platform/ui/UIObject.h"

class UIFadeProxy {
 public:
  static constexpr float SCALE_SEC = 0.33f;
  static constexpr float ALPHA_IN_SEC = 0.17f;
  static constexpr float ALPHA_OUT_SEC = 0.2f;
  static constexpr float ALPHA_OUT_DELAY = 0.13f;

  // `calleeIn` runs when the scale reaches 1.
  static void FadeIn(eng::UIObject* ui, std::function<void()> calleeIn = {});
  // `calleeOut` runs when the scale reaches 0.
  static void FadeOut(eng::UIObject* ui, std::function<void()> calleeOut = {});
};
