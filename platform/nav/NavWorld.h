#pragma once
// Engine-internal: the navigation world behind NavAgent, the markers and Navigation. It owns the
// mesh, the crowd and the agents' table (handles of index + generation), joins the engine as a
// System on first use and moves the crowd once per frame after LateUpdate. No Detour type here.
#include <memory>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavInput.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/Navigation.h"

namespace eng {

class NavSurface;
class NavObstacle;

class NavWorld final : public System {
 public:
  static NavWorld& Get();
  ~NavWorld() override;

  void AfterLateUpdate() override;
  void OnShutdown() override;

  // Markers count from the next build while they are enabled.
  void AddSurface(NavSurface& s);
  void RemoveSurface(NavSurface& s);
  void AddObstacle(NavObstacle& o);
  void RemoveObstacle(NavObstacle& o);

  bool EnsureMesh();
  void Rescan();
  const NavMesh* mesh() const { return _mesh.get(); }
  NavBuildSettings settings;
  double lastBuildMs = 0;
  const NavCrowd* crowd() const { return _crowd.get(); }
  static long libraryAllocations();

  // Agents.
  NavAgentId AddAgent(NavAgent& agent);
  void RemoveAgent(NavAgentId id);
  bool SetDestination(NavAgentId id, const Vec3& target);
  void ResetPath(NavAgentId id);
  void Warp(NavAgentId id, const Vec3& position);
  void ParamsChanged(NavAgentId id);
  void AreaMaskChanged(NavAgentId id);
  bool Reached(NavAgentId id) const;
  bool PathPending(NavAgentId id) const;
  float RemainingDistance(NavAgentId id) const;
  Vec3 Velocity(NavAgentId id) const;
  bool OnMesh(NavAgentId id) const;

  // Moves the crowd by `dt` seconds (the frame's step; tests and benchmarks call it too).
  void Step(float dt);

 private:
  struct Slot;
  NavWorld();
  Slot* Resolve(NavAgentId id);
  const Slot* Resolve(NavAgentId id) const;
  bool Snap(const Vec3& p, int areaMask, Vec3& out, uint32_t& ref) const;
  void Place(Slot& s);
  void Follow(Slot& s);
  void Prepare(Slot& s);
  void Finish(Slot& s, float dt);
  void WatchProgress(Slot& s, float dt);
  void Face(Slot& s, const Vec3& velocity, float dt);
  void Restart(Slot& s);
  void MakeCrowd(int capacity);
  void DropMesh();
  NavCrowdParams ParamsOf(const NavAgent& a) const;
  NavCrowdMode ModeOf(const Slot& s) const;

  std::vector<Slot> _slots;
  std::vector<uint32_t> _free;
  int _live = 0;
  std::vector<NavSurface*> _surfaces;  // enabled markers; each leaves in its OnDisable
  std::vector<NavObstacle*> _obstacles;
  NavInput _input;
  std::unique_ptr<NavMesh> _mesh;
  std::unique_ptr<NavCrowd> _crowd;
  bool _buildTried = false;
  bool _attached = false;
};

}  // namespace eng
