#pragma once
// The allocator of tween cores (for std::allocate_shared): a block freed by a finished tween goes on
// a free list of its size and the next tween of that kind takes it back, so tweens made and
// finished all through play reach the heap only while the free list grows to the most that run at
// once. It grows by 16 blocks at a time, so a crowd that now and then has a few more tweens running
// than ever before does not reach the heap each time. Tweens live on the main thread only; the
// lists are not locked.
#include <cstddef>
#include <new>

namespace eng {

template <class T>
class TweenPool {
 public:
  using value_type = T;
  TweenPool() = default;
  template <class U>
  TweenPool(const TweenPool<U>&) {}  // NOLINT: allocators convert implicitly when rebound

  T* allocate(std::size_t n) {
    if (n != 1) return static_cast<T*>(::operator new(n * sizeof(T)));
    return static_cast<T*>(Blocks::Take());
  }
  void deallocate(T* p, std::size_t n) {
    if (n != 1) return ::operator delete(p);
    Blocks::Give(p);
  }
  template <class U>
  bool operator==(const TweenPool<U>&) const {
    return true;
  }

 private:
  static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "an over-aligned tween core");

  // One free list per block size, shared by every type of that size.
  template <std::size_t Size>
  struct FreeList {
    struct Node {
      Node* next;
    };
    static constexpr int kGrowBy = 16;
    static constexpr std::size_t kStride = (Size + __STDCPP_DEFAULT_NEW_ALIGNMENT__ - 1) /
                                           __STDCPP_DEFAULT_NEW_ALIGNMENT__ * __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static inline Node* head = nullptr;
    static void* Take() {
      if (!head) {
        auto* chunk = static_cast<unsigned char*>(::operator new(kStride* kGrowBy));
        for (int i = 0; i < kGrowBy; ++i) Give(chunk + kStride * static_cast<std::size_t>(i));
      }
      Node* n = head;
      head = n->next;
      return n;
    }
    static void Give(void* p) {
      Node* n = ::new (p) Node{head};
      head = n;
    }
  };
  using Blocks = FreeList<(sizeof(T) < sizeof(void*) ? sizeof(void*) : sizeof(T))>;
};

}  // namespace eng
