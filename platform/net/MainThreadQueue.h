#pragma once
// Hands work finished on other threads back to the main thread: Post() may be called from any
// thread; the posted calls run at the start of the next frame (BeginFrame), in posting order.
#include <functional>
#include <mutex>
#include <vector>

#include "platform/core/Engine.h"

namespace eng {

class MainThreadQueue final : public System {
 public:
  static MainThreadQueue& Get();
  // Any thread.
  void Post(std::function<void()> fn);
  // Main thread: plugs the queue into the running engine if it is not yet.
  void Attach();
  size_t pending() const;

  void BeginFrame() override;
  void OnShutdown() override { _attached = false; }

 private:
  mutable std::mutex _mutex;
  std::vector<std::function<void()>> _queue, _running;
  bool _attached = false;
};

}  // namespace eng
