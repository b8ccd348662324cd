#include "platform/services/Haptics.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace eng::Haptics {
namespace {

struct State {
  std::vector<Record> records;
  std::function<void(HapticPulse)> flash;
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

void Play(HapticPulse pulse) {
  State& s = S();
  Log::Info("haptic pulse: {}", Name(pulse));
  if (s.records.size() >= 256) s.records.erase(s.records.begin());
  s.records.push_back({pulse, Time::frameCount});
  if (s.flash) s.flash(pulse);
}

const std::vector<Record>& Recorded() { return S().records; }
void Clear() { S().records.clear(); }
void SetFlashHook(std::function<void(HapticPulse)> hook) { S().flash = std::move(hook); }

}  // namespace eng::Haptics
