#pragma once
// Engine-internal: the crowd simulation over one mesh (Detour's crowd): path following, avoidance
// of the other agents and the mesh's edges, and the agents' positions. Indices are the crowd's own
// slots; NavWorld maps its handles onto them.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class dtCrowd;

namespace eng {

class NavMesh;

struct NavCrowdParams {
  float radius = 0.35f;
  float height = 1.8f;
  float speed = 3.5f;
  float acceleration = 8;
  int areaMask = -1;
};

// How an agent takes part: walking (steers, avoids, is pushed), walking in its last metres (no
// separation, so people close up in a queue), standing (nobody pushes it, others walk around
// it), squeezing (it ignores the others for a moment to get out of a jam; they still avoid it).
enum class NavCrowdMode : uint8_t { Walking, Closing, Standing, Squeezing };

enum class NavTargetState : uint8_t { None, Pending, Valid, Failed };

class NavCrowd {
 public:
  NavCrowd(NavMesh& mesh, int capacity);
  ~NavCrowd();
  int capacity() const { return _capacity; }
  int activeCount() const;

  // A new agent at `pos` (a point on the mesh); -1 when the crowd is full.
  int Add(const Vec3& pos, const NavCrowdParams& params, NavCrowdMode mode);
  void Remove(int idx);
  void SetParams(int idx, const NavCrowdParams& params);
  void SetMode(int idx, NavCrowdMode mode);
  NavCrowdMode mode(int idx) const { return _shadow[idx].mode; }

  bool RequestTarget(int idx, const Vec3& pos, uint32_t polygon);
  void ResetTarget(int idx);
  // Puts the agent at `pos` on `polygon` with no path and no velocity.
  void Teleport(int idx, const Vec3& pos, uint32_t polygon);
  void Stop(int idx);

  void Update(float dt);

  Vec3 Position(int idx) const;
  Vec3 Velocity(int idx) const;
  NavTargetState TargetState(int idx) const;
  // Along the agent's path to `goal` (and on from where the path ends, when it ends short).
  float Remaining(int idx, const Vec3& goal) const;

 private:
  struct Shadow {
    NavCrowdParams params;
    NavCrowdMode mode = NavCrowdMode::Walking;
  };
  void Apply(int idx);
  int FilterFor(int areaMask);

  NavMesh& _mesh;
  dtCrowd* _crowd = nullptr;
  int _capacity = 0;
  std::vector<Shadow> _shadow;
  std::vector<float> _pinned;  // where each standing agent stood before the update
  int _masks[16];              // area mask of each of the crowd's query filters
  int _maskCount = 0;
};

}  // namespace eng
