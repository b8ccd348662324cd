#pragma once
// Touch and named events of the UI toolkit. A touch event starts at the top-most touchable object
// under the finger and bubbles up through its parents until a handler stops it.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

class UIObject;

struct UIEventContext {
  UIObject* sender = nullptr;     // the object whose list is being called
  UIObject* initiator = nullptr;  // the object the touch started on
  Vec2 position{0};               // global UI position (design units, y down)
  int touchId = 0;
  bool stopped = false;
  void StopPropagation() { stopped = true; }
};

using UIHandler = std::function<void(UIEventContext&)>;

// An ordered list of handlers; each Add returns an id that takes it away again.
class UIEventList {
 public:
  explicit UIEventList(std::string name = {}) : _name(std::move(name)) {}
  const std::string& name() const { return _name; }
  int Add(UIHandler handler);
  void Remove(int id);
  void Clear() { _handlers.clear(); }
  bool empty() const { return _handlers.empty(); }
  // Runs a snapshot of the handlers, so a handler may add, remove or clear freely.
  void Call(UIEventContext& context);
  void Call();

 private:
  std::string _name;
  std::vector<std::pair<int, UIHandler>> _handlers;
  int _nextId = 0;
};

}  // namespace eng
