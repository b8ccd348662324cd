/*
 * Feeds a MoveTask with a goal worked out afresh on each update. The SetDestination override
 * stands between the two and holds back requests for a goal that has not really moved.
 */
#include "platform/bt/tasks/Seek.h"

#include "platform/bt/TaskRegistry.h"
#include "platform/core/Transform.h"

namespace eng::bt {

// False only when a target is bound but yields no object; out then still receives targetPosition,
// so check the result first.
bool Seek::Goal(Vec3& out) const {
  if (GameObject* g = target.Get()) {
    out = g->transform()->position();
    return true;
  }
  out = targetPosition.Get();
  return !target.isBound();
}

void Seek::OnStart() {
  MoveTask::OnStart();
  Vec3 goal;
  if (Goal(goal)) SetDestination(goal);
}

Status Seek::OnUpdate() {
  Vec3 goal;
  // Tested before arrival: losing a bound target fails the task even if the agent has arrived.
  if (!Goal(goal)) return Status::Failure;
  if (HasArrived()) return Status::Success;
  SetDestination(goal);
  return Status::Running;
}

void Seek::OnReset() {
  MoveTask::OnReset();
  // Lets the next request through even if its goal is the same as before.
  _hasCached = false;
}

bool Seek::SetDestination(const Vec3& pos) {
  if (_hasCached) {
    const Vec3 d = pos - _cachedTarget;
    // Squared lengths, 1e-10 being 1e-5 squared. The comparison is with the last goal passed on,
    // not last tick's, so slow drift adds up until it counts.
    if (glm::dot(d, d) < 1e-10f) return false;
  }
  _cachedTarget = pos;
  _hasCached = true;
  return MoveTask::SetDestination(pos);
}

ENG_REGISTER_TASK(Seek);

}  // namespace eng::bt
