/*
 * Drives one task through its steps: a tick enters it if it is not running, updates it, and leaves
 * it once the answer is no longer Running. Leaving, by answer or by abort, aborts the children
 * first, so a running child's OnEnd comes before its parent's.
 */
#include "platform/bt/Task.h"

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/Composite.h"
#include "platform/bt/Decorator.h"
#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

GameObject* Task::gameObject() const { return _tree ? _tree->gameObject() : nullptr; }

Transform* Task::transform() const {
  GameObject* g = gameObject();
  return g ? g->transform() : nullptr;
}

const std::string& Task::name() const {
  static const std::string unnamed = "Task";
  if (_name) return *_name;
  return _type ? _type->name : unnamed;
}

Status Task::Tick() {
  if (!_running) {
    // _entered stays set when the task ends, so the first entry skips OnReset and later ones get
    // it.
    if (_entered) OnReset();
    _entered = true;
    _running = true;
    OnStart();
  }
  _status = OnUpdate();
  if (_status != Status::Running) {
    _running = false;
    AbortChildren();
    OnEnd();
  }
  return _status;
}

void Task::Abort() {
  // A task that already ended is left alone, so OnEnd runs once per entry.
  if (!_running) return;
  _running = false;
  AbortChildren();
  OnEnd();
}

void Composite::AbortChildren() {
  for (Task* child : _children) child->Abort();
}

void Decorator::AbortChildren() {
  if (_child) _child->Abort();
}

}  // namespace eng::bt
