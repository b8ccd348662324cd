/*
 * Wraps Detour's crowd, keeping each agent's parameters and mode in a shadow entry from which
 * Apply rebuilds the full Detour settings. Add, SetParams and SetMode write the shadow first and
 * then call Apply. Update runs the simulation and afterwards undoes movement of standing agents.
 * Slot indices come from Add, and most methods use them without a check.
 */
#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include "platform/core/Log.h"
#include "platform/nav/NavMesh.h"

namespace eng {

namespace {

// Tuning for a small park where 50–100 people walk and queue close together.
constexpr float kMaxAgentRadius = 1.0f;
// With a radius of 0.35 this reaches 2.1 units.
constexpr float kQueryRangePerRadius = 6;  // neighbours and walls within 6 radii are steered around
constexpr float kOptimiseRangePerRadius = 30;
constexpr float kSeparationWeight = 1.0f;  // gentle: a strong push keeps people out of their queue place
constexpr float kAloneRange = 0;           // a query range that finds nobody (but a twin on the very spot)

dtObstacleAvoidanceParams AvoidanceParams() {
  dtObstacleAvoidanceParams p;
  p.velBias = 0.5f;
  p.weightDesVel = 2.0f;
  p.weightCurVel = 0.75f;
  p.weightSide = 0.75f;
  p.weightToi = 2.5f;
  p.horizTime = 2.5f;
  p.gridSize = 33;
  p.adaptiveDivs = 7;
  p.adaptiveRings = 2;
  p.adaptiveDepth = 3;
  return p;
}

}  // namespace

NavCrowd::NavCrowd(NavMesh& mesh, int capacity) : _mesh(mesh), _capacity(capacity) {
  _crowd = dtAllocCrowd();
  if (!_crowd || !_crowd->init(capacity, kMaxAgentRadius, mesh.detour())) {
    Log::Error("navigation: the crowd of {} agents could not be made", capacity);
    // Zero capacity turns a failed crowd into an inert one: Add returns -1 and Update does
    // nothing.
    _capacity = 0;
  }
  const dtObstacleAvoidanceParams avoid = AvoidanceParams();
  if (_capacity) _crowd->setObstacleAvoidanceParams(0, &avoid);
  _shadow.resize(static_cast<size_t>(capacity));
  _pinned.resize(static_cast<size_t>(capacity) * 3);
  // Filter 0 is reserved for the mask of all areas, so it can serve as the fallback in FilterFor.
  _masks[0] = -1;
  _maskCount = 1;
  if (_capacity) FillFilter(*_crowd->getEditableFilter(0), -1);
}

NavCrowd::~NavCrowd() { dtFreeCrowd(_crowd); }

int NavCrowd::activeCount() const {
  int n = 0;
  for (int i = 0; i < _capacity; ++i) n += _crowd->getAgent(i)->active;
  return n;
}

int NavCrowd::FilterFor(int areaMask) {
  const int flags = AreaFlags(areaMask);
  for (int i = 0; i < _maskCount; ++i)
    if (AreaFlags(_masks[i]) == flags) return i;
  if (_maskCount == DT_CROWD_MAX_QUERY_FILTER_TYPE) {
    Log::Warning("navigation: more than {} different area masks; mask {} walks everywhere", _maskCount, areaMask);
    return 0;
  }
  _masks[_maskCount] = areaMask;
  FillFilter(*_crowd->getEditableFilter(_maskCount), areaMask);
  return _maskCount++;
}

void NavCrowd::Apply(int idx) {
  const Shadow& s = _shadow[idx];
  dtCrowdAgentParams p{};
  p.radius = s.params.radius;
  p.height = s.params.height;
  // Zero top speed holds a standing agent still without touching its stored speed, which returns
  // with the next mode.
  p.maxSpeed = s.mode == NavCrowdMode::Standing ? 0 : s.params.speed;
  p.maxAcceleration = s.params.acceleration;
  p.pathOptimizationRange = s.params.radius * kOptimiseRangePerRadius;
  p.separationWeight = kSeparationWeight;
  p.obstacleAvoidanceType = 0;
  p.queryFilterType = static_cast<unsigned char>(FilterFor(s.params.areaMask));
  // Both modes look for no neighbours and do no avoidance, but the others still find them. Closing
  // keeps avoidance and loses only separation, which Walking alone has.
  const bool alone = s.mode == NavCrowdMode::Standing || s.mode == NavCrowdMode::Squeezing;
  p.collisionQueryRange = alone ? kAloneRange : s.params.radius * kQueryRangePerRadius;
  p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  if (!alone) p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  if (s.mode == NavCrowdMode::Walking) p.updateFlags |= DT_CROWD_SEPARATION;
  _crowd->updateAgentParameters(idx, &p);
}

int NavCrowd::Add(const Vec3& pos, const NavCrowdParams& params, NavCrowdMode mode) {
  if (!_capacity) return -1;
  dtCrowdAgentParams p{};
  p.radius = params.radius;
  p.height = params.height;
  p.collisionQueryRange = kAloneRange;
  p.pathOptimizationRange = params.radius * kOptimiseRangePerRadius;
  // Detour places the agent with these first parameters, whose zeroed filter type means filter 0,
  // so the area mask plays no part in finding its starting polygon. Apply sets the real speed and
  // filter once the shadow is written.
  const int idx = _crowd->addAgent(&pos.x, &p);
  if (idx < 0) return -1;
  _shadow[idx] = {params, mode};
  Apply(idx);
  return idx;
}

void NavCrowd::Remove(int idx) { _crowd->removeAgent(idx); }

void NavCrowd::SetParams(int idx, const NavCrowdParams& params) {
  _shadow[idx].params = params;
  Apply(idx);
}

void NavCrowd::SetMode(int idx, NavCrowdMode mode) {
  if (_shadow[idx].mode == mode) return;
  _shadow[idx].mode = mode;
  Apply(idx);
}

bool NavCrowd::RequestTarget(int idx, const Vec3& pos, uint32_t polygon) {
  return _crowd->requestMoveTarget(idx, polygon, &pos.x);
}

void NavCrowd::ResetTarget(int idx) { _crowd->resetMoveTarget(idx); }

void NavCrowd::Teleport(int idx, const Vec3& pos, uint32_t polygon) {
  dtCrowdAgent* ag = _crowd->getEditableAgent(idx);
  if (!ag) return;
  // The corridor must start at the new place, and the cached walls and neighbours belong to the
  // old one, so all are reset along with the position.
  ag->corridor.reset(polygon, &pos.x);
  ag->boundary.reset();
  ag->partial = false;
  ag->topologyOptTime = 0;
  ag->targetReplanTime = 0;
  ag->nneis = 0;
  dtVcopy(ag->npos, &pos.x);
  // Brings back an agent that the crowd had marked invalid.
  ag->state = DT_CROWDAGENT_STATE_WALKING;
  _crowd->resetMoveTarget(idx);
  Stop(idx);
}

// Clears the current, planned and desired velocities but keeps the target, so an agent with a path
// may pick up speed again in a later update.
void NavCrowd::Stop(int idx) {
  dtCrowdAgent* ag = _crowd->getEditableAgent(idx);
  if (!ag) return;
  dtVset(ag->vel, 0, 0, 0);
  dtVset(ag->nvel, 0, 0, 0);
  dtVset(ag->dvel, 0, 0, 0);
  ag->desiredSpeed = 0;
}

// Standing agents are put back where they stood: nobody shoves a person out of a queue place.
void NavCrowd::Update(float dt) {
  if (!_capacity) return;
  // Positions are saved before the simulation moves anyone, three floats per slot: agent 4 uses
  // entries 12 to 14.
  for (int i = 0; i < _capacity; ++i)
    if (const dtCrowdAgent* ag = _crowd->getAgent(i); ag->active && _shadow[i].mode == NavCrowdMode::Standing)
      dtVcopy(&_pinned[i * 3], ag->npos);
  _crowd->update(dt, nullptr);
  for (int i = 0; i < _capacity; ++i) {
    dtCrowdAgent* ag = _crowd->getEditableAgent(i);
    if (!ag->active || _shadow[i].mode != NavCrowdMode::Standing || dtVequal(ag->npos, &_pinned[i * 3])) continue;
    dtVcopy(ag->npos, &_pinned[i * 3]);
    // The corridor keeps a position of its own, so it must be put back as well; this also cuts its
    // path down to the first polygon.
    ag->corridor.reset(ag->corridor.getFirstPoly(), ag->npos);
    dtVset(ag->vel, 0, 0, 0);
  }
}

Vec3 NavCrowd::Position(int idx) const {
  const dtCrowdAgent* ag = _crowd->getAgent(idx);
  return Vec3(ag->npos[0], ag->npos[1], ag->npos[2]);
}

Vec3 NavCrowd::Velocity(int idx) const {
  const dtCrowdAgent* ag = _crowd->getAgent(idx);
  return Vec3(ag->vel[0], ag->vel[1], ag->vel[2]);
}

NavTargetState NavCrowd::TargetState(int idx) const {
  switch (_crowd->getAgent(idx)->targetState) {
    case DT_CROWDAGENT_TARGET_NONE: return NavTargetState::None;
    case DT_CROWDAGENT_TARGET_FAILED: return NavTargetState::Failed;
    case DT_CROWDAGENT_TARGET_VALID: return NavTargetState::Valid;
    // The stages of a request between asking and having a path all count as pending.
    default: return NavTargetState::Pending;
  }
}

float NavCrowd::Remaining(int idx, const Vec3& goal) const {
  const dtCrowdAgent* ag = _crowd->getAgent(idx);
  const Vec3 pos(ag->npos[0], ag->npos[1], ag->npos[2]);
  // Until a path is valid this is the straight line, which can be shorter than the walk.
  if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) return glm::distance(pos, goal);
  return _mesh.CorridorLength(pos, goal, ag->corridor.getPath(), ag->corridor.getPathCount());
}

}  // namespace eng
