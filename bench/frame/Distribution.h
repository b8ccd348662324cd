#pragma once
// Timings of many events (a crash frame, a write) kept whole, then reported as p50/p99/max
// counters of a benchmark, in milliseconds or microseconds as asked.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <string>
#include <vector>

class Distribution {
 public:
  void Add(double seconds) { _samples.push_back(seconds); }
  size_t size() const { return _samples.size(); }

  // Adds "<name>_p50", "<name>_p99" and "<name>_max" to the benchmark's counters, in `unit`
  // seconds (1e-3 for ms, 1e-6 for µs).
  void Report(benchmark::State& state, const std::string& name, double unit) {
    if (_samples.empty()) return;
    std::sort(_samples.begin(), _samples.end());
    const auto at = [&](double p) {
      return _samples[std::min(_samples.size() - 1, size_t(double(_samples.size()) * p))];
    };
    state.counters[name + "_p50"] = at(0.5) / unit;
    state.counters[name + "_p99"] = at(0.99) / unit;
    state.counters[name + "_max"] = _samples.back() / unit;
  }

  // The calling thread's CPU time: the machine is shared, so wall time says less.
  static double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
  }

 private:
  std::vector<double> _samples;
};
