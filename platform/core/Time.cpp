#include "platform/core/Time.h"

#include <chrono>
#include <thread>

#include "platform/core/Engine.h"

namespace eng {
namespace {
double SteadySeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

SystemClock::SystemClock() : _origin(SteadySeconds()) {}
double SystemClock::Now() const { return SteadySeconds() - _origin; }
void SystemClock::WaitUntil(double t) {
  const double wait = t - Now();
  if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

void VirtualClock::BeginFrame() {
  const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
  _now += _frameDelta > 0 ? _frameDelta : 1.0 / fps;
}

double Time::RealtimeNow() { return Engine::clock().Now(); }

}  // namespace eng
