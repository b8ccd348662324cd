/*
 * Runs a timer that, whenever it expires, draws the next pause and asks for a random waiting-area
 * spot. The status stays Running throughout.
 */
#include "park/tasks/StreetArtWander.h"

#include "park/RidesManager.h"
#include "park/tasks/SmartPosSeek.h"
#include "platform/bt/TaskRegistry.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"

void StreetArtWander::OnStart() {
  eng::bt::MoveTask::OnStart();
  _time2Move = eng::Time::time;
}

// The first spot is picked at the first update, then one every pause.
eng::bt::Status StreetArtWander::OnUpdate() {
  if (_time2Move <= eng::Time::time) {
    // The pause counts from the pick, not from arrival: with the default 3 to 6 seconds, a longer
    // walk is redirected on the way.
    _time2Move = eng::Time::time + eng::Random::Range(_rdmTime2Move.x, _rdmTime2Move.y);
    if (const RidesManager* mgr = RidesManager::inst.get()) SetDestination(mgr->RdmPosInParkWaitingArea());
  }
  return eng::bt::Status::Running;
}

void StreetArtWander::OnReset() {
  eng::bt::MoveTask::OnReset();
  _cachedTarget = eng::Vec3(std::numeric_limits<float>::infinity());
}

bool StreetArtWander::SetDestination(const eng::Vec3& pos) {
  const eng::Vec3 d = pos - _cachedTarget;
  // A refused spot leaves the cache and the current path alone.
  if (glm::dot(d, d) < SmartPosSeek::MIN_SQR_MOVE) return false;
  _cachedTarget = pos;
  return eng::bt::MoveTask::SetDestination(pos);
}

ENG_REGISTER_TASK(StreetArtWander);
