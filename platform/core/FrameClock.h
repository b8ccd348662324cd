#pragma once
// A clock read once per frame: the time stands still within a frame, so everything the frame
// does sees the same time and a recording of the frame times replays it exactly.
#include <memory>

#include "platform/core/Time.h"

namespace eng {

class FrameClock final : public Clock {
 public:
  explicit FrameClock(std::unique_ptr<Clock> inner) : _inner(std::move(inner)) {}
  void BeginFrame() override {
    _inner->BeginFrame();
    _now = _inner->Now();
  }
  double Now() const override { return _now; }
  void WaitUntil(double t) override { _inner->WaitUntil(t); }
  bool isVirtual() const override { return _inner->isVirtual(); }

 private:
  std::unique_ptr<Clock> _inner;
  double _now = 0;
};

}  // namespace eng
