#pragma once
// One plain object per run, made on first read (thread-safe). The engine's shutdown deletes it,
// so the next run makes it afresh on its first read, as a newly started process would.
// The class befriends SingletonBase<T> when its constructor is private.
#include <atomic>
#include <mutex>

#include "platform/core/RunStatics.h"

template <class T>
class SingletonBase {
 public:
  static T* inst() {
    T* made = _instance.load(std::memory_order_acquire);
    return made ? made : Make();
  }

 protected:
  SingletonBase() = default;

 private:
  static T* Make() {
    static std::mutex lock;
    std::lock_guard<std::mutex> hold(lock);
    if (T* made = _instance.load(std::memory_order_relaxed)) return made;
    static const bool registered = eng::RunStatics::OnShutdown([] { delete _instance.exchange(nullptr); });
    (void)registered;
    T* made = new T();
    _instance.store(made, std::memory_order_release);
    return made;
  }

  static inline std::atomic<T*> _instance{nullptr};
};
