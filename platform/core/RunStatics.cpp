#include "platform/core/RunStatics.h"

#include <mutex>
#include <vector>

namespace eng {

namespace {
struct Registry {
  std::mutex lock;
  std::vector<RunStatics::Reset> resets;
};
// Made on first use, so registrations from any library's initialisers find it.
Registry& Resets() {
  static Registry registry;
  return registry;
}
}  // namespace

bool RunStatics::OnShutdown(Reset reset) {
  Registry& r = Resets();
  std::lock_guard<std::mutex> hold(r.lock);
  r.resets.push_back(reset);
  return true;
}

// By index, and unlocked while one runs: a reset may make an object whose first use registers
// another.
void RunStatics::ResetAll() {
  Registry& r = Resets();
  for (size_t i = 0;; ++i) {
    Reset reset = nullptr;
    {
      std::lock_guard<std::mutex> hold(r.lock);
      if (i >= r.resets.size()) return;
      reset = r.resets[i];
    }
    reset();
  }
}

}  // namespace eng
