#pragma once
// The haptics service: three pulse types. On the desktop a pulse is logged, recorded (tests read
// the record) and handed to the flash hook, through which the window shows a brief screen flash.
#include <functional>
#include <vector>

namespace eng {

enum class HapticPulse { LightImpact, MediumImpact, Failure };

namespace Haptics {

struct Record {
  HapticPulse pulse;
  int frame;  // Time::frameCount when it played
};

void Play(HapticPulse pulse);
const char* Name(HapticPulse pulse);
// The pulses played since the last Clear (the latest 256).
const std::vector<Record>& Recorded();
void Clear();
// Called for every pulse (the window's screen flash); null to remove.
void SetFlashHook(std::function<void(HapticPulse)> hook);

}  // namespace Haptics
}  // namespace eng
