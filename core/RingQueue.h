#pragma once
// A first-in-first-out queue on one growing buffer: taking from the front and adding at the back
// reuse the same slots, so a queue that cycles its elements allocates only when it grows.
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

template <class T>
class RingQueue {
 public:
  RingQueue() = default;
  RingQueue(const RingQueue&) = default;
  RingQueue& operator=(const RingQueue&) = default;
  // A queue moved from is empty.
  RingQueue(RingQueue&& o) noexcept
      : _slots(std::move(o._slots)), _head(std::exchange(o._head, 0)), _count(std::exchange(o._count, 0)) {
    o._slots.clear();
  }
  RingQueue& operator=(RingQueue&& o) noexcept {
    if (this == &o) return *this;
    _slots = std::move(o._slots);
    _head = std::exchange(o._head, 0);
    _count = std::exchange(o._count, 0);
    o._slots.clear();
    return *this;
  }

  bool empty() const { return _count == 0; }
  size_t size() const { return _count; }
  // Element i from the front.
  T& operator[](size_t i) { return _slots[(_head + i) % _slots.size()]; }
  const T& operator[](size_t i) const { return _slots[(_head + i) % _slots.size()]; }
  T& front() { return (*this)[0]; }

  void push_back(T value) {
    if (_count == _slots.size()) Grow();
    (*this)[_count] = std::move(value);
    ++_count;
  }
  void pop_front() {
    front() = T();
    _head = (_head + 1) % _slots.size();
    --_count;
  }
  // Room for `n` elements without growing.
  void reserve(size_t n) {
    if (n > _slots.size()) Grow(n);
  }
  void clear() {
    for (size_t i = 0; i < _count; ++i) (*this)[i] = T();
    _head = _count = 0;
  }

 private:
  void Grow(size_t atLeast = 0) {
    std::vector<T> next(std::max(atLeast, _slots.empty() ? size_t(8) : _slots.size() * 2));
    for (size_t i = 0; i < _count; ++i) next[i] = std::move((*this)[i]);
    _slots.swap(next);
    _head = 0;
  }

  std::vector<T> _slots;
  size_t _head = 0;
  size_t _count = 0;
};
