#pragma once
// Where allocations come from: while a trace is on, the distinct call stacks of allocations
// are kept with their counts (in fixed storage: the tracer allocates nothing itself) and
// Report() prints them,
// so a test that finds allocations can say which code made them. Needs CountingNew.h in the
// program and its functions exported (ENABLE_EXPORTS) to name them.
#include <cxxabi.h>
#include <execinfo.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/HeapCount.h"

namespace AllocTrace {

// Distinct call stacks, each with how many allocations came through it.
inline constexpr int kStacks = 64, kDepth = 12;
struct Stack {
  std::array<void*, kDepth> frames{};
  int depth = 0;
  long count = 0;
  std::size_t bytes = 0;
};
inline std::array<Stack, kStacks> stacks;
inline std::atomic<int> used{0};
inline std::atomic<long> unkept{0};  // allocations through stacks beyond the table's room

inline void Observe(std::size_t size) {
  static thread_local bool inside = false;  // backtrace() may allocate on its first call
  if (inside) return;
  inside = true;
  Stack here;
  here.depth = backtrace(here.frames.data(), kDepth);
  const int n = used.load();
  int i = 0;
  while (i < n && (stacks[size_t(i)].depth != here.depth || stacks[size_t(i)].frames != here.frames)) ++i;
  if (i == n && n < kStacks) {
    stacks[size_t(n)] = here;
    used = n + 1;
  }
  if (i < kStacks) {
    ++stacks[size_t(i)].count;
    stacks[size_t(i)].bytes += size;
  } else {
    ++unkept;
  }
  inside = false;
}

// Starts a trace afresh; Stop and Resume leave out a stretch of it.
inline void Resume() { eng::HeapCount::observer = &Observe; }
inline void Stop() { eng::HeapCount::observer = nullptr; }
inline void Start() {
  void* warm[2];
  backtrace(warm, 2);  // loads the unwinder before the trace counts anything
  for (Stack& s : stacks) s = Stack{};
  used = 0;
  unkept = 0;
  Resume();
}

// What the trace holds, to go back to when a stretch should not have been traced.
struct Mark {
  std::array<Stack, kStacks> stacks;
  int used;
  long unkept;
};
inline void Save(Mark& m) { m = {stacks, used.load(), unkept.load()}; }
inline void Restore(const Mark& m) {
  stacks = m.stacks;
  used = m.used;
  unkept = m.unkept;
}

// "name" of a frame's "module(name+0x1f)", demangled where it can be; the frame as it is when
// it has no name.
inline std::string Name(const char* symbol) {
  std::string s = symbol;
  const auto open = s.find('('), plus = s.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
  const std::string mangled = s.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status),
                                               std::free);
  return status == 0 ? std::string(plain.get()) : mangled;
}

// The kept call stacks, most allocations first, the allocator's own frames left out; `frames`
// lines for each.
inline std::string Report(int frames = 10) {
  std::array<int, kStacks> order{};
  const int n = used.load();
  for (int i = 0; i < n; ++i) order[size_t(i)] = i;
  std::sort(order.begin(), order.begin() + n,
            [](int a, int b) { return stacks[size_t(a)].count > stacks[size_t(b)].count; });
  std::string out;
  for (int k = 0; k < n; ++k) {
    const Stack& st = stacks[size_t(order[size_t(k)])];
    out += std::to_string(st.count) + " allocations (" + std::to_string(st.bytes) + " bytes) from:\n";
    char** names = backtrace_symbols(st.frames.data(), st.depth);
    int shown = 0;
    for (int f = 0; f < st.depth && shown < frames; ++f) {
      const std::string name = Name(names[f]);
      if (shown == 0 &&
          (name.find("AllocTrace::") != std::string::npos || name.find("operator new") != std::string::npos))
        continue;
      out += "    " + name + "\n";
      ++shown;
    }
    std::free(names);
  }
  if (unkept > 0) out += std::to_string(unkept.load()) + " more from other places\n";
  return out;
}

}  // namespace AllocTrace
