#pragma once
// Engine-internal: one built navigation mesh and the queries on it. Detour's types stay in the
// .cpp files of this folder; polygons travel as plain 32-bit references.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Math.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace eng {

// Polygon flags: area i (0 … 15) is flag bit i; an agent's area mask is the flags it may enter.
uint16_t AreaFlags(int areaMask);

class NavMesh {
 public:
  // Takes Detour mesh data made by the builder (freed with the mesh); null when Detour refuses it.
  static std::unique_ptr<NavMesh> FromData(unsigned char* data, int size);
  ~NavMesh();

  dtNavMesh* detour() const { return _mesh; }
  int polygonCount() const { return _polygons; }

  // The nearest mesh point to `p` inside the box of `halfExtents` around it; polygon in `ref`.
  bool Nearest(const Vec3& p, const Vec3& halfExtents, int areaMask, Vec3& out, uint32_t* ref = nullptr) const;
  // Walk length between two points, or false when the walk ends short of `to`.
  bool PathLength(const Vec3& from, const Vec3& to, int areaMask, float& length) const;
  // The corners of the shortest walk between the mesh points nearest to `from` and `to`, the
  // last one being `to`'s point; false when the walk ends short of it.
  bool FindPath(const Vec3& from, const Vec3& to, int areaMask, std::vector<Vec3>& corners) const;
  // Length of the straight path from `start` along `path` (a polygon corridor) to `end`.
  float CorridorLength(const Vec3& start, const Vec3& end, const uint32_t* path, int count) const;

 private:
  NavMesh() = default;
  dtNavMesh* _mesh = nullptr;
  dtNavMeshQuery* _query = nullptr;
  int _polygons = 0;
  // Query scratch, sized once.
  mutable std::vector<uint32_t> _path;
  mutable std::vector<float> _straight;
};

void FillFilter(dtQueryFilter& filter, int areaMask);

}  // namespace eng
