/*
 * Keeps posting and running apart with two vectors: Post fills _queue under the lock, and
 * BeginFrame takes the whole batch and runs it unlocked.
 */
#include "platform/net/MainThreadQueue.h"

#include "platform/core/Log.h"

namespace eng {

MainThreadQueue& MainThreadQueue::Get() {
  static MainThreadQueue queue;
  return queue;
}

void MainThreadQueue::Attach() {
  if (_attached) return;
  _attached = true;
  Engine::AddSystem(this, -100);  // before input and every other system
}

void MainThreadQueue::Post(std::function<void()> fn) {
  std::lock_guard lock(_mutex);
  _queue.push_back(std::move(fn));
}

size_t MainThreadQueue::pending() const {
  std::lock_guard lock(_mutex);
  return _queue.size();
}

void MainThreadQueue::BeginFrame() {
  {
    // Only the swap is locked, so a handler may Post again without deadlock; that call waits for
    // the next frame.
    std::lock_guard lock(_mutex);
    _running.swap(_queue);
  }
  for (auto& fn : _running) {
    try {
      fn();
    } catch (const std::exception& e) {
      Log::Error("a completion handler failed: {}", e.what());
    }
  }
  _running.clear();
}

}  // namespace eng
