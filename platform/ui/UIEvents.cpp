/*
 * Calls handlers in the order they were added, from a snapshot, so they may add or remove handlers
 * meanwhile; one removed during a call still runs in that round.
 */
#include "platform/ui/UIEvents.h"

namespace eng {

int UIEventList::Add(UIHandler handler) {
  _handlers.emplace_back(++_nextId, std::move(handler));
  return _nextId;
}

void UIEventList::Remove(int id) {
  for (auto it = _handlers.begin(); it != _handlers.end(); ++it)
    if (it->first == id) {
      _handlers.erase(it);
      return;
    }
}

void UIEventList::Call(UIEventContext& context) {
  if (_handlers.empty()) return;
  auto snapshot = _handlers;
  for (auto& [id, fn] : snapshot) {
    fn(context);
  }
}

void UIEventList::Call() {
  UIEventContext context;
  Call(context);
}

}  // namespace eng
