/*
 * Implements the two clocks and the age of the process. SystemClock counts from its construction
 * on the steady clock, so a change of the system's date does not move it, while VirtualClock moves
 * only through BeginFrame() and Advance(). Time::RealtimeNow() reads the clock the engine holds;
 * SinceLaunch() goes past it to the platform.
 */
#include "platform/core/Time.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include <unistd.h>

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
  // A target of zero or less counts as 60, which also keeps the division below from dividing by
  // zero.
  const int fps = Application::targetFrameRate > 0 ? Application::targetFrameRate : 60;
  _now += _frameDelta > 0 ? _frameDelta : 1.0 / fps;
}

double Time::RealtimeNow() { return Engine::clock().Now(); }

double Time::SinceLaunch() {
#ifdef __linux__
  // Field 22 of /proc/self/stat: the start time in clock ticks since boot. The command name
  // (field 2) is in parentheses and may hold spaces, so the count starts after its ')'.
  static const double started = [] {
    char text[1024] = {};
    if (FILE* f = std::fopen("/proc/self/stat", "r")) {
      // One byte of the buffer is held back for the terminating zero.
      text[std::fread(text, 1, sizeof text - 1, f)] = 0;
      std::fclose(f);
    }
    const char* p = std::strrchr(text, ')');
    unsigned long long ticks = 0;
    // p + 2 steps over ") " to field 3; the 19 starred conversions skip fields 3 to 21, so %llu
    // reads field 22.
    if (p && std::sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %*u %*u %*d %*d %*d %*d %*d %*d %llu",
                         &ticks) == 1)
      return double(ticks) / double(sysconf(_SC_CLK_TCK));
    // When the field cannot be read, the first call counts as the start.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
  }();
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return double(now.tv_sec) + double(now.tv_nsec) * 1e-9 - started;
#else
  static const double started = SteadySeconds();
  return SteadySeconds() - started;
#endif
}

}  // namespace eng
