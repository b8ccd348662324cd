/*
 * Routes each pulse to the one current device: the installed one, or the flash device when none is
 * set. Play logs and records a pulse before the device gets it, so the record does not depend on
 * the device. All functions share one state object, built on first use.
 */
#include "platform/services/Haptics.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/services/detail/RumbleDevice.h"

namespace eng::Haptics {
namespace {

// No motor: the pulse shows as the window's screen flash.
class FlashDevice : public HapticDevice {
 public:
  std::function<void(HapticPulse)> hook;
  void Pulse(HapticPulse pulse) override {
    if (hook) hook(pulse);
  }
  const char* name() const override { return "screen flash"; }
};

struct State {
  // Play drops a record before adding to a full list, so this one reservation is enough and the
  // vector never reallocates.
  State() { records.reserve(kKept); }
  static constexpr size_t kKept = 256;  // the latest pulses, for tests and the flash
  std::vector<Record> records;
  FlashDevice flash;
  std::unique_ptr<HapticDevice> device;  // null: the flash device
};

State& S() {
  static State s;
  return s;
}

}  // namespace

const char* Name(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::LightImpact: return "light impact";
    case HapticPulse::MediumImpact: return "medium impact";
    case HapticPulse::Failure: return "failure";
  }
  return "?";
}

Rumble RumbleOf(HapticPulse pulse) {
  switch (pulse) {
    case HapticPulse::LightImpact: return {0.35f, 20};
    case HapticPulse::MediumImpact: return {0.7f, 40};
    case HapticPulse::Failure: return {1.0f, 250};
  }
  return {0, 0};
}

void Play(HapticPulse pulse) {
  State& s = S();
  Log::Info("haptic pulse: {}", Name(pulse));
  // Pulse 257 pushes out pulse 1; the list stays in order from oldest to newest.
  if (s.records.size() >= State::kKept) s.records.erase(s.records.begin());
  s.records.push_back({pulse, Time::frameCount});
  if (s.device)
    s.device->Pulse(pulse);
  else
    s.flash.Pulse(pulse);
}

const std::vector<Record>& Recorded() { return S().records; }
void Clear() { S().records.clear(); }
void SetFlashHook(std::function<void(HapticPulse)> hook) { S().flash.hook = std::move(hook); }

void Open(bool probeHardware) {
  // Skipping the probe and finding no motor both give null, which selects the flash device.
  std::unique_ptr<HapticDevice> rumble = probeHardware ? detail::OpenRumbleDevice() : nullptr;
  Log::Info("haptics: {}", rumble ? rumble->name() : "no rumble motor; pulses flash the screen");
  SetDevice(std::move(rumble));
}

void SetDevice(std::unique_ptr<HapticDevice> device) { S().device = std::move(device); }
// The reference holds only until Open, SetDevice or Close replaces the device.
const HapticDevice& device() { return S().device ? *S().device : S().flash; }
// Later pulses go to the flash device; the records and the flash hook stay.
void Close() { S().device.reset(); }

}  // namespace eng::Haptics
