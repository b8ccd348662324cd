/*
 * Owns a Detour mesh and its query object, and answers nearest-point, walk-length and corner
 * requests on them. A path request snaps both ends to the mesh, finds a corridor of polygons
 * between them, then pulls a straight path through it. The const methods share the query object
 * and the scratch buffers, so two queries on one mesh must not run at the same time.
 */
#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

namespace eng {

static_assert(sizeof(dtPolyRef) == sizeof(uint32_t), "polygon references travel as 32-bit values");

namespace {
constexpr int kMaxPath = 1024;     // polygons of one path
constexpr int kMaxStraight = 256;  // corners of one straight path
constexpr int kQueryNodes = 4096;
}  // namespace

uint16_t AreaFlags(int areaMask) { return static_cast<uint16_t>(areaMask & 0xffff); }

// A polygon passes when it shares at least one flag with the mask: mask 5 (bits 0 and 2) admits
// areas 0 and 2.
void FillFilter(dtQueryFilter& filter, int areaMask) {
  filter.setIncludeFlags(AreaFlags(areaMask));
  filter.setExcludeFlags(0);
}

std::unique_ptr<NavMesh> NavMesh::FromData(unsigned char* data, int size) {
  std::unique_ptr<NavMesh> m(new NavMesh());
  m->_mesh = dtAllocNavMesh();
  // Detour owns the data only once init succeeds, so a failure has to free it here.
  if (!m->_mesh || dtStatusFailed(m->_mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return nullptr;
  }
  m->_query = dtAllocNavMeshQuery();
  if (!m->_query || dtStatusFailed(m->_query->init(m->_mesh, kQueryNodes))) return nullptr;
  const dtNavMesh& mesh = *m->_mesh;
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* t = mesh.getTile(i); t && t->header) m->_polygons += t->header->polyCount;
  m->_path.resize(kMaxPath);
  m->_straight.resize(kMaxStraight * 3);
  return m;
}

NavMesh::~NavMesh() {
  // The query points into the mesh, so it goes first; both calls accept null, which lets FromData
  // give up half-way.
  dtFreeNavMeshQuery(_query);
  dtFreeNavMesh(_mesh);
}

bool NavMesh::Nearest(const Vec3& p, const Vec3& halfExtents, int areaMask, Vec3& out, uint32_t* ref) const {
  dtQueryFilter filter;
  FillFilter(filter, areaMask);
  dtPolyRef poly = 0;
  float pt[3];
  // Detour also reports success when the box holds no matching polygon, so the reference is
  // checked too; `out` is then left untouched.
  if (dtStatusFailed(_query->findNearestPoly(&p.x, &halfExtents.x, &filter, &poly, pt)) || !poly) return false;
  out = Vec3(pt[0], pt[1], pt[2]);
  if (ref) *ref = poly;
  return true;
}

bool NavMesh::PathLength(const Vec3& from, const Vec3& to, int areaMask, float& length) const {
  const Vec3 extents(2, 4, 2);
  Vec3 a, b;
  uint32_t ra = 0, rb = 0;
  if (!Nearest(from, extents, areaMask, a, &ra) || !Nearest(to, extents, areaMask, b, &rb)) return false;
  dtQueryFilter filter;
  FillFilter(filter, areaMask);
  int count = 0;
  const dtStatus st = _query->findPath(ra, rb, &a.x, &b.x, &filter, _path.data(), &count, kMaxPath);
  // An unreachable goal or a used-up node pool still counts as success with a partial corridor;
  // only its last polygon tells whether the goal was reached.
  if (dtStatusFailed(st) || count == 0 || _path[count - 1] != rb) return false;
  length = CorridorLength(a, b, _path.data(), count);
  return true;
}

bool NavMesh::FindPath(const Vec3& from, const Vec3& to, int areaMask, std::vector<Vec3>& corners) const {
  const Vec3 extents(2, 4, 2);
  Vec3 a, b;
  uint32_t ra = 0, rb = 0;
  if (!Nearest(from, extents, areaMask, a, &ra) || !Nearest(to, extents, areaMask, b, &rb)) return false;
  dtQueryFilter filter;
  FillFilter(filter, areaMask);
  int count = 0;
  const dtStatus st = _query->findPath(ra, rb, &a.x, &b.x, &filter, _path.data(), &count, kMaxPath);
  if (dtStatusFailed(st) || count == 0 || _path[count - 1] != rb) return false;
  int n = 0;
  if (dtStatusFailed(_query->findStraightPath(&a.x, &b.x, _path.data(), count, _straight.data(), nullptr, nullptr, &n,
                                              kMaxStraight)))
    return false;
  corners.clear();
  for (int i = 0; i < n; ++i) corners.emplace_back(_straight[i * 3], _straight[i * 3 + 1], _straight[i * 3 + 2]);
  // A path cut at kMaxStraight corners stops before `b`, so the end point is added.
  if (corners.empty() || glm::distance(corners.back(), b) > 1e-3f) corners.push_back(b);
  return true;
}

float NavMesh::CorridorLength(const Vec3& start, const Vec3& end, const uint32_t* path, int count) const {
  if (count <= 0) return glm::distance(start, end);
  int corners = 0;
  if (dtStatusFailed(_query->findStraightPath(&start.x, &end.x, path, count, _straight.data(), nullptr, nullptr,
                                              &corners, kMaxStraight)) ||
      corners == 0)
    return glm::distance(start, end);
  // The first corner is the start itself and adds nothing: corners (0,0,0), (3,0,0), (3,0,4) with
  // the end at the last one give 0 + 3 + 4 + 0 = 7.
  float length = 0;
  Vec3 prev = start;
  for (int i = 0; i < corners; ++i) {
    const Vec3 c(_straight[i * 3], _straight[i * 3 + 1], _straight[i * 3 + 2]);
    length += glm::distance(prev, c);
    prev = c;
  }
  // A corridor cut short by the corner limit still has the rest of the way to go.
  return length + glm::distance(prev, end);
}

}  // namespace eng
