/*
 * Takes both figures from the kernel's status text on Linux, and asks getrusage for the peak when
 * that gave none.
 */
#include "platform/core/ProcessMemory.h"

#include <sys/resource.h>

#include <cstdlib>
#include <cstring>

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace eng {
namespace {

#ifdef __linux__
// The number after `key` ("VmRSS:") in /proc/self/status, or 0.
long StatusField(const char* status, const char* key) {
  // strtol skips the blanks after the key and stops at the unit behind the digits.
  const char* at = std::strstr(status, key);
  return at ? std::strtol(at + std::strlen(key), nullptr, 10) : 0;
}
#endif

}  // namespace

ProcessMemory ProcessMemory::Read() {
  ProcessMemory m;
#ifdef __linux__
  char status[4096];
  const int fd = open("/proc/self/status", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    // One byte is held back for the terminating zero that strstr needs.
    const ssize_t n = read(fd, status, sizeof status - 1);
    close(fd);
    if (n > 0) {
      status[n] = 0;
      m.residentKb = StatusField(status, "VmRSS:");
      m.peakKb = StatusField(status, "VmHWM:");
    }
  }
#endif
  if (m.peakKb == 0) {
    rusage ru{};
    if (getrusage(RUSAGE_SELF, &ru) == 0) m.peakKb = ru.ru_maxrss;
  }
  return m;
}

}  // namespace eng
