#pragma once
// Where a device has no rumble motor, a haptic pulse shows as a brief flash over the whole
// screen: faint for a light pulse, stronger for a medium one, red for a failure.
#include "platform/core/Engine.h"
#include "platform/core/Math.h"
#include "platform/services/Haptics.h"

namespace ff {

class HapticFlash : public eng::System {
 public:
  static constexpr float FADE_SEC = 0.12f;
  // Hooks the flash to the haptics service and draws it from now on (until Engine::Shutdown).
  void Install();
  void Flash(eng::HapticPulse pulse);
  void Render() override;
  float alpha() const { return _alpha; }

 private:
  float _alpha = 0;
  eng::Color _color{1, 1, 1, 1};
};

}  // namespace ff
