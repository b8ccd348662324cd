#pragma once
// Counts of the heap allocations made through operator new: the whole program's and the calling
// thread's. The replacement of operator new in CountingNew.h keeps them; in a program that does
// not include it they stay zero.
#include <atomic>
#include <cstddef>

namespace eng::HeapCount {

inline std::atomic<long> total{0};
inline thread_local long onThread = 0;
// Called with the size of each counted allocation while set: a tracer that wants to know where
// the allocations of a stretch of frames come from. It must not allocate through operator new.
inline std::atomic<void (*)(std::size_t)> observer{nullptr};

inline long allocations() { return total.load(std::memory_order_relaxed); }
inline long threadAllocations() { return onThread; }

inline void Count(std::size_t size) {
  total.fetch_add(1, std::memory_order_relaxed);
  ++onThread;
  if (auto* seen = observer.load(std::memory_order_relaxed)) seen(size);
}

}  // namespace eng::HeapCount
