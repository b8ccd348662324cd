/*
 * Keeps the timers in one static vector and fires the due ones when Advance is called. Removal
 * only sets a flag, so a callback may cancel timers, its own included, while the loop is indexing
 * the vector; flagged entries are erased once the loop ends.
 */
#include "platform/ui/UITimers.h"

#include <algorithm>

namespace eng {

int UITimers::Add(float interval, int repeat, std::function<void()> callback, const void* owner) {
  const int id = ++_nextId;
  _timers.push_back({id, interval, interval, repeat, std::move(callback), owner, false});
  return id;
}

bool UITimers::Exists(int id) {
  for (auto& t : _timers)
    if (t.id == id && !t.removed) return true;
  return false;
}

void UITimers::Remove(int id) {
  for (auto& t : _timers)
    if (t.id == id) t.removed = true;
}

void UITimers::RemoveAll(const void* owner) {
  if (!owner) return;
  for (auto& t : _timers)
    if (t.owner == owner) t.removed = true;
}

void UITimers::Clear() {
  for (auto& t : _timers) t.removed = true;
  // Emptying the vector during Advance would leave its loop indexing past the end.
  if (!_advancing) _timers.clear();
}

size_t UITimers::count() {
  return static_cast<size_t>(std::count_if(_timers.begin(), _timers.end(), [](const Timer& t) { return !t.removed; }));
}

void UITimers::Advance(float dt) {
  _advancing = true;
  const size_t n = _timers.size();  // timers added by callbacks wait for the next call
  for (size_t i = 0; i < n; ++i) {
    if (_timers[i].removed) continue;
    _timers[i].left -= dt;
    if (_timers[i].left > 0) continue;
    // Added to the leftover rather than reset, so lateness carries over: interval 0.1 with dt 0.25
    // leaves −0.15, then −0.05, giving one call now and another on the next Advance.
    _timers[i].left += std::max(_timers[i].interval, 1e-4f);
    if (_timers[i].repeat == 1)
      _timers[i].removed = true;
    else if (_timers[i].repeat > 1)
      --_timers[i].repeat;
    auto callback = _timers[i].callback;  // the vector may grow while it runs
    callback();
  }
  _advancing = false;
  std::erase_if(_timers, [](const Timer& t) { return t.removed; });
}

}  // namespace eng
