#include "platform/nav/NavWorld.h"

#include <DetourAlloc.h>
#include <RecastAlloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"

namespace eng {

namespace {

constexpr int kFirstCapacity = 128;
// Searches for the mesh near a point, widening: the feet, then the surroundings, then the park.
constexpr Vec3 kSnapExtents[] = {{1, 2, 1}, {6, 8, 6}, {40, 40, 40}};
constexpr float kMovedOutside = 1e-3f;    // transform moved by someone else
constexpr float kArriveSlack = 0.05f;     // the crowd settles this close to a point
constexpr float kClosingDistance = 1.5f;  // no separation in the last metres
constexpr float kSameDestination = 1e-4f;
// Jams: an agent that makes less than a fifth of its speed of headway for two seconds squeezes
// past the others for two seconds.
constexpr float kWatchWindow = 0.5f;
constexpr float kStuckHeadway = 0.2f;
constexpr float kStuckBeforeSqueeze = 2.0f;
constexpr float kSqueezeTime = 2.0f;
constexpr float kFacingSpeed = 0.1f;

// Detour and Recast take their memory through these, so the allocations of a frame can be counted.
std::atomic<long> g_libraryAllocations{0};
void* CountedDetourAlloc(size_t size, dtAllocHint) {
  g_libraryAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void* CountedRecastAlloc(size_t size, rcAllocHint) {
  g_libraryAllocations.fetch_add(1, std::memory_order_relaxed);
  return std::malloc(size);
}
void Free(void* p) { std::free(p); }

float Distance2D(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

struct NavWorld::Slot {
  NavAgent* agent = nullptr;  // set while the agent is enabled; it leaves in its OnDisable
  uint32_t generation = 1;
  int crowd = -1;   // index in the crowd; -1 while off the mesh
  Vec3 written{0};  // where the crowd last put the transform
  Vec3 goal{0};     // the destination snapped onto the mesh
  uint32_t goalPolygon = 0;
  bool goalKnown = false;
  bool sent = false;     // the crowd walks to the goal
  bool pending = false;  // asked, no path yet
  bool arrived = false;
  bool paramsDirty = false;
  float remaining = 0;
  Vec3 watchFrom{0};
  float watchTime = 0, stuckTime = 0, squeezeLeft = 0;
};

NavWorld::NavWorld() {
  dtAllocSetCustom(CountedDetourAlloc, Free);
  rcAllocSetCustom(CountedRecastAlloc, Free);
}

long NavWorld::libraryAllocations() { return g_libraryAllocations.load(std::memory_order_relaxed); }
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get() {
  static NavWorld w;
  if (!w._attached) {
    w._attached = true;
    Engine::AddSystem(&w, 1000);  // late in each phase: joining mid-phase then runs nobody twice
  }
  return w;
}

void NavWorld::OnShutdown() {
  _crowd.reset();
  _mesh.reset();
  _slots.clear();
  _free.clear();
  _surfaces.clear();
  _obstacles.clear();
  _live = 0;
  _buildTried = false;
  settings = NavBuildSettings();
  _attached = false;
}

// --- markers and the mesh -----------------------------------------------------------------------

void NavWorld::AddSurface(NavSurface& s) {
  _surfaces.push_back(&s);
  if (!_mesh) _buildTried = false;
}

void NavWorld::AddObstacle(NavObstacle& o) {
  _obstacles.push_back(&o);
  if (!_mesh) _buildTried = false;
}

void NavWorld::RemoveSurface(NavSurface& s) {
  std::erase(_surfaces, &s);
  if (_surfaces.empty() && _obstacles.empty()) DropMesh();
}

void NavWorld::RemoveObstacle(NavObstacle& o) {
  std::erase(_obstacles, &o);
  if (_surfaces.empty() && _obstacles.empty()) DropMesh();
}

void NavWorld::DropMesh() {
  _crowd.reset();
  _mesh.reset();
  _buildTried = false;
  for (Slot& s : _slots) {
    s.crowd = -1;
    s.sent = s.goalKnown = false;
  }
}

bool NavWorld::EnsureMesh() {
  if (!_mesh && !_buildTried) Rescan();
  return _mesh != nullptr;
}

void NavWorld::Rescan() {
  const auto started = std::chrono::steady_clock::now();
  _buildTried = true;
  _input.Clear();
  for (NavSurface* s : _surfaces) _input.AddSurface(*s);
  for (NavObstacle* o : _obstacles) _input.AddObstacle(*o);
  const int capacity = _crowd ? _crowd->capacity() : kFirstCapacity;
  _crowd.reset();  // before the mesh it walks on
  _mesh = BuildNavMesh(_input, settings);
  for (Slot& s : _slots) {
    s.crowd = -1;
    s.sent = s.goalKnown = s.arrived = false;
  }
  if (_mesh) MakeCrowd(capacity);
  lastBuildMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
}

// Every agent joins the new crowd where it stands and walks on to its destination. The crowd has
// room for everyone, so no Place below needs to grow it again.
void NavWorld::MakeCrowd(int capacity) {
  while (capacity < _live) capacity *= 2;
  _crowd = std::make_unique<NavCrowd>(*_mesh, capacity);
  for (Slot& s : _slots) {
    s.crowd = -1;
    s.sent = false;
    if (s.agent) Place(s);
  }
}

// --- agents ----------------------------------------------------------------------------------------

NavWorld::Slot* NavWorld::Resolve(NavAgentId id) {
  if (id.index == 0 || id.index > _slots.size()) return nullptr;
  Slot& s = _slots[id.index - 1];
  return s.agent && s.generation == id.generation ? &s : nullptr;
}

const NavWorld::Slot* NavWorld::Resolve(NavAgentId id) const { return const_cast<NavWorld*>(this)->Resolve(id); }

NavAgentId NavWorld::AddAgent(NavAgent& agent) {
  uint32_t index;
  if (!_free.empty()) {
    index = _free.back();
    _free.pop_back();
  } else {
    _slots.emplace_back();
    index = static_cast<uint32_t>(_slots.size());
  }
  Slot& s = _slots[index - 1];
  const uint32_t generation = s.generation;
  s = Slot();
  s.generation = generation;
  s.agent = &agent;
  s.written = agent.transform()->position();
  s.pending = agent._hasDestination;
  ++_live;
  if (_crowd) Place(s);
  return {index, generation};
}

void NavWorld::RemoveAgent(NavAgentId id) {
  Slot* s = Resolve(id);
  if (!s) return;
  if (s->crowd >= 0 && _crowd) _crowd->Remove(s->crowd);
  s->agent = nullptr;
  s->crowd = -1;
  if (++s->generation == 0) s->generation = 1;
  _free.push_back(id.index);
  --_live;
}

NavCrowdParams NavWorld::ParamsOf(const NavAgent& a) const {
  NavCrowdParams p;
  p.radius = std::clamp(a._radius, 0.05f, 1.0f);
  p.height = std::max(a._height, 0.1f);
  p.speed = std::max(a._speed, 0.0f);
  p.acceleration = std::max(a._acceleration, 0.01f);
  p.areaMask = a._areaMask;
  return p;
}

NavCrowdMode NavWorld::ModeOf(const Slot& s) const {
  if (!s.agent->_canMove || !s.sent) return NavCrowdMode::Standing;
  if (s.squeezeLeft > 0) return NavCrowdMode::Squeezing;
  if (!s.pending && s.remaining < kClosingDistance) return NavCrowdMode::Closing;
  return NavCrowdMode::Walking;
}

bool NavWorld::Snap(const Vec3& p, int areaMask, Vec3& out, uint32_t& ref) const {
  if (!_mesh) return false;
  for (const Vec3& e : kSnapExtents)
    if (_mesh->Nearest(p, e, areaMask, out, &ref)) return true;
  return false;
}

// Joins the crowd at the mesh point nearest to the agent. The transform stays where it is until
// the agent walks: a standing agent belongs to whoever placed it (a seat, a spawn point).
void NavWorld::Place(Slot& s) {
  Vec3 at;
  uint32_t ref = 0;
  if (!_crowd || !Snap(s.agent->transform()->position(), s.agent->_areaMask, at, ref)) return;
  s.crowd = _crowd->Add(at, ParamsOf(*s.agent), NavCrowdMode::Standing);
  if (s.crowd < 0) {
    MakeCrowd(_crowd->capacity() * 2);  // places everybody, this one included
    return;
  }
  s.written = s.agent->transform()->position();
  Restart(s);
}

// The agent will ask for its path again (new place, new mesh, new destination).
void NavWorld::Restart(Slot& s) {
  s.sent = s.arrived = false;
  s.goalKnown = false;
  s.pending = s.agent->_hasDestination;
  s.stuckTime = s.watchTime = s.squeezeLeft = 0;
  s.watchFrom = s.written;
}

bool NavWorld::SetDestination(NavAgentId id, const Vec3& target) {
  Slot* s = Resolve(id);
  if (!s) return false;
  NavAgent& a = *s->agent;
  const bool same = a._hasDestination && glm::distance(a._destination, target) <= kSameDestination;
  a._destination = target;
  a._hasDestination = true;
  EnsureMesh();
  if (!same || !s->goalKnown) {
    s->goalKnown = Snap(target, a._areaMask, s->goal, s->goalPolygon);
    s->pending = s->goalKnown;
    s->sent = s->arrived = false;
    s->stuckTime = s->watchTime = 0;
    if (s->crowd >= 0) _crowd->ResetTarget(s->crowd);
  }
  return s->goalKnown;
}

void NavWorld::ResetPath(NavAgentId id) {
  Slot* s = Resolve(id);
  if (!s) return;
  s->agent->_hasDestination = false;
  s->sent = s->arrived = s->pending = s->goalKnown = false;
  if (s->crowd >= 0) {
    _crowd->ResetTarget(s->crowd);
    _crowd->Stop(s->crowd);
  }
}

void NavWorld::Warp(NavAgentId id, const Vec3& position) {
  Slot* s = Resolve(id);
  if (!s) return;
  Vec3 at = position;
  uint32_t ref = 0;
  EnsureMesh();
  const bool onMesh = Snap(position, s->agent->_areaMask, at, ref);
  s->agent->transform()->SetPosition(at);
  s->written = s->agent->transform()->position();
  if (!onMesh || !_crowd) return;
  if (s->crowd < 0) return Place(*s);
  _crowd->Teleport(s->crowd, at, ref);
  Restart(*s);
}

void NavWorld::ParamsChanged(NavAgentId id) {
  if (Slot* s = Resolve(id)) s->paramsDirty = true;
}

// The destination is looked up again on the mesh parts the agent may now enter.
void NavWorld::AreaMaskChanged(NavAgentId id) {
  Slot* s = Resolve(id);
  if (!s) return;
  s->paramsDirty = true;
  if (s->crowd >= 0 && s->sent) _crowd->ResetTarget(s->crowd);
  Restart(*s);
}

bool NavWorld::Reached(NavAgentId id) const {
  const Slot* s = Resolve(id);
  if (!s || !s->agent->_hasDestination || s->pending) return false;
  return RemainingDistance(id) <= std::max(s->agent->_stoppingDistance, kArriveSlack);
}

bool NavWorld::PathPending(NavAgentId id) const {
  const Slot* s = Resolve(id);
  return s && s->agent->_hasDestination && s->pending;
}

float NavWorld::RemainingDistance(NavAgentId id) const {
  const Slot* s = Resolve(id);
  if (!s || !s->agent->_hasDestination) return 0;
  if (s->crowd < 0 || !s->goalKnown) return glm::distance(s->agent->transform()->position(), s->agent->_destination);
  return s->remaining;
}

Vec3 NavWorld::Velocity(NavAgentId id) const {
  const Slot* s = Resolve(id);
  if (!s || s->crowd < 0 || !s->agent->_canMove) return Vec3(0);
  return _crowd->Velocity(s->crowd);
}

bool NavWorld::OnMesh(NavAgentId id) const {
  const Slot* s = Resolve(id);
  return s && s->crowd >= 0;
}

// --- the frame ---------------------------------------------------------------------------------

void NavWorld::AfterLateUpdate() { Step(Time::deltaTime); }

void NavWorld::Step(float dt) {
  if (_live == 0 || !EnsureMesh()) return;
  for (Slot& s : _slots)
    if (s.agent) Prepare(s);
  if (dt > 0) _crowd->Update(dt);
  for (Slot& s : _slots)
    if (s.agent && s.crowd >= 0) Finish(s, dt);
}

// Someone else moved the transform (a seat, a script): carry on from there.
void NavWorld::Follow(Slot& s) {
  const Vec3 now = s.agent->transform()->position();
  if (glm::distance(now, s.written) <= kMovedOutside) return;
  Vec3 at;
  uint32_t ref = 0;
  s.written = now;
  if (!Snap(now, s.agent->_areaMask, at, ref)) {
    _crowd->Remove(s.crowd);  // out of reach of the mesh (up on a ride): back when it is near again
    s.crowd = -1;
    return;
  }
  _crowd->Teleport(s.crowd, at, ref);
  Restart(s);
}

void NavWorld::Prepare(Slot& s) {
  if (s.crowd < 0) Place(s);
  if (s.crowd < 0) return;
  Follow(s);
  if (s.crowd < 0) return;
  NavAgent& a = *s.agent;
  if (s.paramsDirty) {
    s.paramsDirty = false;
    _crowd->SetParams(s.crowd, ParamsOf(a));
  }
  if (!a._canMove && s.sent) {
    _crowd->ResetTarget(s.crowd);  // stands; asks again when it may move
    s.sent = false;
    s.pending = a._hasDestination && !s.arrived;
  }
  if (a._canMove && a._hasDestination && !s.sent && !s.arrived) {
    if (!s.goalKnown) s.goalKnown = Snap(a._destination, a._areaMask, s.goal, s.goalPolygon);
    s.sent = s.goalKnown && _crowd->RequestTarget(s.crowd, s.goal, s.goalPolygon);
    s.pending = s.sent;
    s.watchFrom = s.written;
  }
  const NavCrowdMode mode = ModeOf(s);
  if (mode == NavCrowdMode::Standing && _crowd->mode(s.crowd) != mode) _crowd->Stop(s.crowd);
  _crowd->SetMode(s.crowd, mode);
}

void NavWorld::Finish(Slot& s, float dt) {
  NavAgent& a = *s.agent;
  const NavTargetState state = _crowd->TargetState(s.crowd);
  if (s.sent && (state == NavTargetState::Valid || state == NavTargetState::Failed)) s.pending = false;
  if (a._canMove && s.sent) {
    const Vec3 pos = _crowd->Position(s.crowd);
    a.transform()->SetPosition(pos);
    s.written = a.transform()->position();
    Face(s, _crowd->Velocity(s.crowd), dt);
  }
  if (!a._hasDestination) return;
  const Vec3 pos = _crowd->Position(s.crowd);
  s.remaining =
      s.sent && state == NavTargetState::Valid ? _crowd->Remaining(s.crowd, s.goal) : glm::distance(pos, s.goal);
  if (s.sent && !s.pending && state == NavTargetState::Valid &&
      s.remaining <= std::max(a._stoppingDistance, kArriveSlack)) {
    s.arrived = true;
    s.sent = false;
    _crowd->ResetTarget(s.crowd);
    _crowd->Stop(s.crowd);
  }
  WatchProgress(s, dt);
}

void NavWorld::WatchProgress(Slot& s, float dt) {
  s.squeezeLeft = std::max(0.0f, s.squeezeLeft - dt);
  if (!s.sent || s.pending || s.squeezeLeft > 0) {
    s.watchTime = s.stuckTime = 0;
    s.watchFrom = s.written;
    return;
  }
  s.watchTime += dt;
  if (s.watchTime < kWatchWindow) return;
  const float headway = Distance2D(s.written, s.watchFrom) / s.watchTime;
  s.stuckTime = headway < kStuckHeadway * s.agent->_speed ? s.stuckTime + s.watchTime : 0;
  s.watchTime = 0;
  s.watchFrom = s.written;
  if (s.stuckTime >= kStuckBeforeSqueeze) {
    s.squeezeLeft = kSqueezeTime;
    s.stuckTime = 0;
  }
}

// Turns towards the walking direction at the agent's angular speed.
void NavWorld::Face(Slot& s, const Vec3& velocity, float dt) {
  const Vec3 flat(velocity.x, 0, velocity.z);
  if (glm::length(flat) < kFacingSpeed || dt <= 0) return;
  Transform& t = *s.agent->transform();
  const Quat want = LookRotation(glm::normalize(flat));
  const Quat have = t.rotation();
  float angle = glm::degrees(glm::angle(glm::normalize(glm::inverse(have) * want)));
  angle = std::min(angle, 360 - angle);  // the short way round, as slerp turns
  const float step = s.agent->_angularSpeed * dt;
  t.SetRotation(angle <= step || angle < 1e-3f ? want : glm::slerp(have, want, step / angle));
}

}  // namespace eng
