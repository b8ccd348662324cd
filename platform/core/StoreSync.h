#pragma once
// Carries the settings store's writes to storage that outlives the page (the browser build keeps
// its files in memory and copies them to IndexedDB with one asynchronous sync). A write is
// acknowledged once a sync that started after it has completed. At most one sync is in flight;
// writes made meanwhile join the next one, which starts when the current one completes. A sync
// that fails acknowledges nothing; the next write or Retry() starts another.
#include <cstdint>
#include <functional>

namespace eng {

class StoreSync {
 public:
  // `start` begins one sync; whoever runs it calls Completed() when it ends.
  explicit StoreSync(std::function<void()> start) : _start(std::move(start)) {}

  void Written();
  void Completed(bool ok);
  void Retry();

  uint64_t written() const { return _written; }
  uint64_t acknowledged() const { return _acknowledged; }
  bool inFlight() const { return _inFlight; }
  int failures() const { return _failures; }

 private:
  void Begin();

  std::function<void()> _start;
  uint64_t _written = 0, _acknowledged = 0, _carrying = 0;
  bool _inFlight = false;
  int _failures = 0;
};

}  // namespace eng
