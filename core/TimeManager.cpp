/*
 * Keeps all timers in one static table and fires them from Update. Add appends an entry with its
 * countdown; Update lowers the countdowns, copies the callbacks that are due into _toRun, removes
 * the timers that have used up their firings, and then calls the copies. A callback already queued
 * therefore still runs when an earlier one removes its timer.
 */
#include "core/TimeManager.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"
#include "platform/core/RunStatics.h"

namespace {
const bool kStaticsReset = eng::RunStatics::OnShutdown(&TimeManager::ClearInvoke);
}  // namespace

namespace {
auto ById(std::vector<TimerStruct>& table, uint32_t id) {
  auto it =
      std::lower_bound(table.begin(), table.end(), id, [](const TimerStruct& t, uint32_t v) { return t.timerId < v; });
  return it != table.end() && it->timerId == id ? it : table.end();
}
}  // namespace

uint32_t TimeManager::Add(float interval, calleeVoid callBack, int32_t repeatCount, const void* target) {
  TimerStruct t;
  t.timerId = ++_timeId;
  t.timerDelay = interval;
  t.callBack = std::move(callBack);
  t.repeatCount = repeatCount;
  t.target = target;
  t.curTime = interval;
  // Rising identifiers added at the back keep the table sorted, which the binary search in ById
  // relies on.
  _dicTimer.push_back(std::move(t));
  return _timeId;
}

uint32_t TimeManager::Add(float delaySecond, calleeVoid callBack, bool isLoop, const void* target) {
  return Add(delaySecond, std::move(callBack), isLoop ? 0 : 1, target);
}

uint32_t TimeManager::CallLater(calleeVoid callBack, const void* target) {
  return Add(0.001f, std::move(callBack), 1, target);
}

int TimeManager::Remove(const calleeVoid& callBack, bool removeAll) {
  int found = 0;
  auto last = _dicTimer.end();
  for (auto it = _dicTimer.begin(); it != _dicTimer.end(); ++it)
    if (it->callBack == callBack) {
      ++found;
      last = it;
    }
  if (found == 0) return 0;
  if (removeAll)
    std::erase_if(_dicTimer, [&](const TimerStruct& t) { return t.callBack == callBack; });
  else
    _dicTimer.erase(last);
  return found;
}

void TimeManager::Remove(uint32_t timerId) {
  auto it = ById(_dicTimer, timerId);
  if (it != _dicTimer.end()) _dicTimer.erase(it);
}

void TimeManager::Remove(const void* target) {
  if (!target) return;
  std::erase_if(_dicTimer, [target](const TimerStruct& t) { return t.target == target; });
}

void TimeManager::ClearInvoke() { _dicTimer.clear(); }

const TimerStruct* TimeManager::Find(uint32_t timerId) {
  auto it = ById(_dicTimer, timerId);
  return it == _dicTimer.end() ? nullptr : &*it;
}

void TimeManager::Update(float deltaTime) {
  // A callback that calls Update itself gets no second pass, because _toRun is still being walked.
  if (deltaTime == 0 || _updating) return;
  _updating = true;
  _playingTime += deltaTime;
  _toRun.clear();
  _finished.clear();
  for (TimerStruct& t : _dicTimer) {
    t.curTime -= deltaTime;
    if (t.curTime > 0) continue;
    _toRun.push_back(t.callBack);
    // A count of 3 goes 2, 1, 0 and ends; a count of 0 fails the first test and stays until
    // removed.
    if (t.repeatCount >= 1 && --t.repeatCount == 0) {
      _finished.push_back(t.timerId);
      continue;
    }
    // The overshoot shortens the next wait: interval 0.5 with -0.2 left gives 0.3. After a long
    // frame, -0.9 + 0.5 = -0.4 becomes 0, so missed firings are dropped, not made up in a burst.
    t.curTime += t.timerDelay;
    if (t.curTime < 0) t.curTime = 0;
  }
  for (uint32_t id : _finished) Remove(id);
  // Callbacks run once the table stands, so they may add and remove timers freely.
  for (size_t i = 0; i < _toRun.size(); ++i) {
    const calleeVoid callBack = _toRun[i];
    try {
      callBack();
    } catch (const std::exception& e) {
      // Takes out every timer with an equal callback, so the failing one is not tried again next
      // frame.
      Remove(callBack, true);
      eng::Log::Error("TimeManager: a timer callback failed: {}", e.what());
    } catch (...) {
      Remove(callBack, true);
      eng::Log::Error("TimeManager: a timer callback failed");
    }
  }
  _toRun.clear();
  _updating = false;
}
