/*
 * Queues callbacks under a lock and runs them on the main thread, oldest first, within a time
 * budget per frame.
 */
#include "shell/CodePipeline.h"

#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"
#include "platform/core/Time.h"

namespace {
// Registers Clear for shutdown, so callbacks left over are not run later.
const bool kStaticsReset = eng::RunStatics::OnShutdown(&CodePipeline::Clear);
}  // namespace

void CodePipeline::Push4Invoke(calleeVoid callback) {
  std::lock_guard<std::mutex> hold(_lock);
  lstCallee.push_back(std::move(callback));
}

bool CodePipeline::TryPop(calleeVoid& out) {
  std::lock_guard<std::mutex> hold(_lock);
  if (lstCallee.empty()) return false;
  out = std::move(lstCallee.front());
  lstCallee.pop_front();
  return true;
}

void CodePipeline::ProcessPopCallee() {
  if (Count() == 0) return;
  calleeVoid next;
  // The budget is tested before TryPop, so a callback is not taken off the queue without being
  // run. Work pushed by a callback can still run in the same frame if time is left.
  while (eng::Time::RealtimeNow() - startSecOnCurTicker < TIME_BUDGET && TryPop(next)) {
    // Run outside the lock: a callback may push more work (it goes to the end of the queue).
    try {
      next();
    } catch (const std::exception& e) {
      eng::Log::Error("@CodePipeline a deferred call failed: {}", e.what());
    } catch (...) {
      eng::Log::Error("@CodePipeline a deferred call failed");
    }
    next.Clear();
  }
}

void CodePipeline::OnMainThreadUpdate() {
  // Must be set before the queue runs: with an old start time the budget would already look spent
  // and nothing would run.
  startSecOnCurTicker = eng::Time::RealtimeNow();
  ProcessPopCallee();
}

size_t CodePipeline::Count() {
  std::lock_guard<std::mutex> hold(_lock);
  return lstCallee.size();
}

void CodePipeline::Clear() {
  std::lock_guard<std::mutex> hold(_lock);
  lstCallee.clear();
}
