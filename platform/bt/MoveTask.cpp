/*
 * Connects a movement task to the agent on its object, looking it up on waking and again on demand
 * while it is still missing.
 */
#include "platform/bt/MoveTask.h"

#include "platform/core/Log.h"
#include "platform/nav/NavAgent.h"

namespace eng::bt {

NavAgent* MoveTask::FetchAgent() {
  if (!_agent) _agent = GetComponent<NavAgent>();  // components may arrive after the tree wakes
  // _warned is never cleared, so each task logs a missing agent once, however many runs follow.
  if (!_agent && !_warned) {
    _warned = true;
    Log::Warning("{} on '{}' has no NavAgent to move", name(), gameObject() ? gameObject()->name : "?");
  }
  return _agent.get();
}

NavAgent* MoveTask::agent() const { return _agent.get(); }

void MoveTask::OnAwake() { _agent = GetComponent<NavAgent>(); }

void MoveTask::OnStart() {
  NavAgent* a = FetchAgent();
  if (!a) return;
  a->SetCanMove(true);
  if (const float s = speed.Get(); s > 0) a->SetSpeed(s);
}

void MoveTask::OnEnd() {
  // Uses the agent already held, so ending neither looks one up nor warns.
  if (NavAgent* a = _agent.get()) a->ResetPath();
}

// The next OnAwake or FetchAgent finds the agent again.
void MoveTask::OnComplete() { _agent.Reset(); }

bool MoveTask::SetDestination(const Vec3& pos) {
  NavAgent* a = FetchAgent();
  return a && a->SetDestination(pos);
}

bool MoveTask::HasArrived() const {
  const NavAgent* a = _agent.get();
  // Without an agent this stays false, so a task waiting only on arrival would keep running.
  return a && a->reachedDestination();
}

}  // namespace eng::bt
