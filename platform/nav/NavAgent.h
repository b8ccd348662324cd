#pragma once
// A person walking on the navigation mesh. The crowd moves every agent once per frame after
// LateUpdate: it follows a path to its destination, steers around the other agents and, while it
// walks, writes the transform (position on the mesh, facing its velocity). A standing agent (no
// destination, arrived, or `canMove` false) leaves its transform alone, so a seat or a script may
// carry it; the agent notices the move and walks on from there.
//
// A destination off the mesh is replaced by the nearest point on it. With `canMove` false the agent
// stands still with zero velocity but keeps its destination. The agent holds only a handle into the
// crowd; the crowd and the mesh live in the navigation world (Navigation.h).
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

// Index + generation into the crowd's agent table; zero is null.
struct NavAgentId {
  uint32_t index = 0;
  uint32_t generation = 0;
  explicit operator bool() const { return index != 0; }
  bool operator==(const NavAgentId&) const = default;
};

class NavAgent : public Component {
 public:
  ~NavAgent() override;

  // Asks for a path to `target` (or the nearest point on the mesh to it). False when there is no
  // mesh or nothing of the mesh near the target.
  bool SetDestination(const Vec3& target);
  // Forgets the destination: the agent stops where it is.
  void ResetPath();
  Vec3 destination() const { return _destination; }
  bool hasDestination() const { return _hasDestination; }
  // A path is asked for and not yet found.
  bool pathPending() const;
  // No path pending and the remaining distance is within `_stoppingDistance`.
  bool reachedDestination() const;
  // Along the path to the destination; 0 without a destination.
  float remainingDistance() const;
  Vec3 velocity() const;
  float speed() const { return _speed; }
  void SetSpeed(float speed);
  float acceleration() const { return _acceleration; }
  void SetAcceleration(float acceleration);
  float stoppingDistance() const { return _stoppingDistance; }
  void SetStoppingDistance(float distance) { _stoppingDistance = distance; }
  bool canMove() const { return _canMove; }
  void SetCanMove(bool on);
  // Bit i set: the agent may walk on area i (Navigation::kAllAreas for all).
  int areaMask() const { return _areaMask; }
  void SetAreaMask(int mask);
  float radius() const { return _radius; }
  float height() const { return _height; }
  // Puts the agent at `position` (the nearest point on the mesh) at once; it keeps its destination.
  void Warp(const Vec3& position);
  // Standing on the mesh (false before the mesh is built or when none is near).
  bool isOnNavMesh() const;
  NavAgentId id() const { return _id; }

  template <class F>
  static void Reflect(F& f) {
    f.Add("_speed", &NavAgent::_speed).Add("_acceleration", &NavAgent::_acceleration);
    f.Add("_angularSpeed", &NavAgent::_angularSpeed).Add("_radius", &NavAgent::_radius);
    f.Add("_height", &NavAgent::_height).Add("_stoppingDistance", &NavAgent::_stoppingDistance);
    f.Add("_areaMask", &NavAgent::_areaMask);
  }

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavWorld;
  float _speed = 3.5f;        // units per second
  float _acceleration = 8;    // units per second²
  float _angularSpeed = 540;  // degrees per second of turning towards the velocity
  float _radius = 0.35f;
  float _height = 1.8f;
  float _stoppingDistance = 0.2f;
  int _areaMask = -1;
  bool _canMove = true;
  bool _hasDestination = false;
  Vec3 _destination{0};
  NavAgentId _id;
};

}  // namespace eng
