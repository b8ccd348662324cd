#pragma once
// The clock of a replay: frame after frame it shows the times a recording read. Past the last
// recorded frame it goes on by the last step. It never waits.
#include <cstddef>
#include <vector>

#include "platform/core/Time.h"

namespace eng {

class ReplayClock final : public Clock {
 public:
  explicit ReplayClock(std::vector<double> frameTimes) : _times(std::move(frameTimes)) {}
  void BeginFrame() override {
    const double step = _next >= 2 && _next <= _times.size() ? _times[_next - 1] - _times[_next - 2] : 1.0 / 60;
    _now = _next < _times.size() ? _times[_next] : _now + step;
    ++_next;
  }
  double Now() const override { return _now; }
  bool isVirtual() const override { return true; }

 private:
  std::vector<double> _times;
  size_t _next = 0;
  double _now = 0;
};

}  // namespace eng
