#pragma once
// Deferred no-argument callbacks, run on the main thread a little at a time: each frame spends at
// most TIME_BUDGET seconds of real time (counted from the start of its driver's per-frame step) on
// them, so start-up work does not freeze frames. Pushing is safe from any thread.
#include <deque>
#include <mutex>

#include "core/DelegateDef.h"

class CodePipeline {
 public:
  static constexpr double TIME_BUDGET = 0.016;

  // Appends a callback; any thread.
  static void Push4Invoke(calleeVoid callback);
  // Runs queued callbacks in push order until the frame's budget is spent. The budget is checked
  // before each callback only, so one long callback may overrun it. Main thread.
  static void ProcessPopCallee();
  // Notes the frame's start and runs the queue: the per-frame step of a driver.
  static void OnMainThreadUpdate();

  static size_t Count();
  static void Clear();

  // Real seconds since start-up at which this frame's pipeline work began.
  static inline double startSecOnCurTicker = 0;

 private:
  static bool TryPop(calleeVoid& out);

  static inline std::mutex _lock;
  static inline std::deque<calleeVoid> lstCallee;
};
