/*
 * Sends the target to the base move task on start and on each update until arrival, through a
 * SetDestination that drops repeated requests.
 */
#include "park/tasks/SmartPosSeek.h"

#include "platform/bt/TaskRegistry.h"

void SmartPosSeek::OnStart() {
  eng::bt::MoveTask::OnStart();
  SetDestination(targetPosition.Get());
}

eng::bt::Status SmartPosSeek::OnUpdate() {
  if (HasArrived()) return eng::bt::Status::Success;
  SetDestination(targetPosition.Get());
  return eng::bt::Status::Running;
}

void SmartPosSeek::OnReset() {
  eng::bt::MoveTask::OnReset();
  // An infinite cached target is infinitely far from a finite one, so the next request passes the
  // threshold.
  _cachedTarget = eng::Vec3(std::numeric_limits<float>::infinity());
}

bool SmartPosSeek::SetDestination(const eng::Vec3& pos) {
  const eng::Vec3 d = pos - _cachedTarget;
  if (glm::dot(d, d) < MIN_SQR_MOVE) return false;
  _cachedTarget = pos;
  return eng::bt::MoveTask::SetDestination(pos);
}

ENG_REGISTER_TASK(SmartPosSeek);
