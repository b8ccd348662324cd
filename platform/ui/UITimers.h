#pragma once
// One-shot and repeating timers of the UI, on real time (unaffected by the game's time scale).
// A timer belongs to an owner key so everything of a disposed object can be cancelled at once.
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class UITimers {
 public:
  // repeat: 1 = one-shot, 0 = for ever. Returns an id (never 0).
  static int Add(float interval, int repeat, std::function<void()> callback, const void* owner = nullptr);
  static int CallLater(float delay, std::function<void()> callback, const void* owner = nullptr) {
    return Add(delay, 1, std::move(callback), owner);
  }
  static bool Exists(int id);
  static void Remove(int id);
  static void RemoveAll(const void* owner);
  static void Clear();
  static size_t count();
  // Runs what is due; timers added meanwhile first fire on a later call.
  static void Advance(float dt);

 private:
  struct Timer {
    int id;
    float interval;
    float left;
    int repeat;  // remaining calls, 0 = for ever
    std::function<void()> callback;
    const void* owner;
    bool removed;
  };
  static inline std::vector<Timer> _timers;
  static inline int _nextId = 0;
  static inline bool _advancing = false;
};

}  // namespace eng
