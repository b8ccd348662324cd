#pragma once
// The haptics service: three pulse types, played on a device. A pad or phone with a rumble
// motor gets a rumble (SDL's haptic or game-controller rumble); without one, a pulse goes to the
// flash hook, through which the window shows a brief screen flash. Every pulse is logged and
// recorded (tests read the record), whatever device plays it.
#include <functional>
#include <memory>
#include <vector>

namespace eng {

enum class HapticPulse { LightImpact, MediumImpact, Failure };

// Where pulses end up.
class HapticDevice {
 public:
  virtual ~HapticDevice() = default;
  virtual void Pulse(HapticPulse pulse) = 0;
  virtual const char* name() const = 0;
};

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
// Called for every pulse played by the flash device; null to remove.
void SetFlashHook(std::function<void(HapticPulse)> hook);

// Looks for a rumble motor (`probeHardware` false keeps to the flash device, as headless runs
// do) and plays pulses on it from now on.
void Open(bool probeHardware);
// Plays pulses on `device` (tests install a recording one); null goes back to the flash device.
void SetDevice(std::unique_ptr<HapticDevice> device);
const HapticDevice& device();
// Lets go of any rumble motor.
void Close();

// How long and how strong a pulse rumbles: 0..1 strength, milliseconds.
struct Rumble {
  float strength;
  int milliseconds;
};
Rumble RumbleOf(HapticPulse pulse);

}  // namespace Haptics
}  // namespace eng
