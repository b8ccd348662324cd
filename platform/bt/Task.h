#pragma once
// A node of a behaviour tree. Every node, composite or leaf, is a Task that answers each tick with
// Running, Success or Failure. Its steps:
//   OnAwake    once when the tree's tasks are made (and again before a run that follows a completed one)
//   OnStart    when the task is entered
//   OnUpdate   every tick while it runs; its answer; Success or Failure ends the task
//   OnEnd      when the task is left: after its last update, or when a parent aborts it
//   OnReset    before the task is entered again after it ended, and for every task that ran when the
//              tree restarts; it clears the task's run state (caches, timers), never its shared fields
//   OnComplete when the tree's run ends for good (finished without restarting, or disabled)
// A task reaches its agent through gameObject() / GetComponent<T>(): the tree's own object.
#include <string>

#include "platform/bt/Status.h"
#include "platform/core/GameObject.h"

namespace eng {
class BehaviorTree;
}

namespace eng::bt {

struct TaskType;

class Task {
 public:
  Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;
  virtual ~Task() = default;

  virtual void OnAwake() {}
  virtual void OnStart() {}
  virtual Status OnUpdate() { return Status::Success; }
  virtual void OnEnd() {}
  virtual void OnReset() {}
  virtual void OnComplete() {}

  BehaviorTree* tree() const { return _tree; }
  GameObject* gameObject() const;
  Transform* transform() const;
  template <class T>
  T* GetComponent() const {
    GameObject* g = gameObject();
    return g ? g->GetComponent<T>() : nullptr;
  }
  // The node's "name" in the tree file, or its type name.
  const std::string& name() const;
  const TaskType* type() const { return _type; }
  Status status() const { return _status; }  // the last answer
  bool isRunning() const { return _running; }

  // Composites run their children with these.
  Status Tick();
  void Abort();

 protected:
  virtual void AbortChildren() {}

 private:
  friend class TreeAsset;
  friend class TreeParser;
  friend class ::eng::BehaviorTree;
  BehaviorTree* _tree = nullptr;
  const TaskType* _type = nullptr;
  const std::string* _name = nullptr;  // in the tree's asset
  Status _status = Status::Failure;
  bool _running = false;
  bool _entered = false;  // entered since the tree last started
};

}  // namespace eng::bt
