/*
 * Ticks several children side by side and folds their answers into one by policy. OnStart clears
 * the remembered answers for a new run; OnUpdate fills them in, so a child that has ended keeps
 * its answer and is not ticked again.
 */
#include "platform/bt/tasks/Parallel.h"

#include "platform/bt/TaskRegistry.h"

namespace eng::bt {

ENG_BT_REGISTER_ENUM(ParallelPolicy, "all", "any", "first");

void Parallel::OnAwake() { _results.assign(children().size(), Status::Running); }

void Parallel::OnStart() { _results.assign(children().size(), Status::Running); }

Status Parallel::OnUpdate() {
  const auto& kids = children();
  size_t succeeded = 0, failed = 0;
  // Can be local, since under "first" the run ends in the very tick that sets it. When two
  // children end in one tick, the lower index wins.
  Status firstEnded = Status::Running;
  for (size_t i = 0; i < kids.size(); ++i) {
    if (_results[i] == Status::Running) {
      _results[i] = kids[i]->Tick();
      if (_results[i] != Status::Running && firstEnded == Status::Running) firstEnded = _results[i];
    }
    succeeded += _results[i] == Status::Success;
    failed += _results[i] == Status::Failure;
  }
  // Answers of Success, Failure and Running give Failure under "all" and Success under "any". With
  // no children, "all" succeeds, "any" fails and "first" stays Running.
  switch (policy) {
    case ParallelPolicy::all:
      if (failed) return Status::Failure;
      return succeeded == kids.size() ? Status::Success : Status::Running;
    case ParallelPolicy::any:
      if (succeeded) return Status::Success;
      return failed == kids.size() ? Status::Failure : Status::Running;
    case ParallelPolicy::first: return firstEnded;
  }
  return Status::Running;
}

ENG_REGISTER_TASK(Parallel);

}  // namespace eng::bt
