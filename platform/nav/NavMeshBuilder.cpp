/*
 * Turns triangles and footprints into a Detour mesh through Recast's chain of grids. The settings
 * become cell counts, the triangles are rasterised into a heightfield, and the footprints are
 * marked on its compact form before and after erosion. Regions, contours and polygons follow, each
 * step reading the result of the one before, so their order is fixed. The intermediate objects
 * live in one scratch struct until Detour has copied what it needs into its own data block.
 */
#include "platform/nav/NavMeshBuilder.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>

#include "platform/core/Log.h"

namespace eng {

namespace {

// A park is small; past this many cells the grid coarsens instead of eating the memory.
constexpr double kMaxCells = 4.0e6;

class Context : public rcContext {
 public:
  // Logging stays on so that Recast's warnings and errors reach doLog; the timers are not needed.
  Context() : rcContext(true) { enableTimer(false); }

 protected:
  void doLog(const rcLogCategory category, const char* msg, const int) override {
    if (category != RC_LOG_PROGRESS) Log::Warning("navigation build: {}", msg);
  }
};

// Recast's objects freed at the end of the build whatever happens.
struct Scratch {
  // An allocation may give null; BuildNavMesh checks all five before use, and the free functions
  // accept null.
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* chf = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* poly = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~Scratch() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(chf);
    rcFreeContourSet(contours);
    rcFreePolyMesh(poly);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig MakeConfig(const NavInput& in, const NavBuildSettings& s) {
  rcConfig c;
  std::memset(&c, 0, sizeof(c));
  // Reads the first vertex unconditionally, so the input must not be empty; BuildNavMesh returns
  // early for that case.
  rcCalcBounds(in.verts.data(), static_cast<int>(in.verts.size() / 3), c.bmin, c.bmax);
  c.cs = s.cellSize;
  const double cells = double(c.bmax[0] - c.bmin[0]) * double(c.bmax[2] - c.bmin[2]) / (double(c.cs) * c.cs);
  // Scaling the cell by the root of the excess brings the count back to the limit: 400 by 250 at
  // 0.1 is 10 million cells, so the cell grows by sqrt(2.5) to about 0.158. Everything below must
  // use c.cs, not s.cellSize.
  if (cells > kMaxCells) {
    c.cs = static_cast<float>(c.cs * std::sqrt(cells / kMaxCells));
    Log::Warning("navigation build: the walkable area is large; cells of {:.2f} instead of {:.2f}", c.cs, s.cellSize);
  }
  c.ch = s.cellHeight;
  c.walkableSlopeAngle = s.maxSlope;
  // Rounded against the walker, so the grid never promises more room than there is: with cells 0.2
  // high, a height of 1.7 needs 9 cells and a climb of 0.5 allows only 2.
  c.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / c.ch));
  c.walkableClimb = static_cast<int>(std::floor(s.maxClimb / c.ch));
  c.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / c.cs));
  // Lengths and areas in world units become cells here and below: with cells of 0.25, an edge of
  // 12 is 48 cells and a region of 20 square units is 320.
  c.maxEdgeLen = static_cast<int>(12 / c.cs);
  c.maxSimplificationError = 0.9f;  // cells: edges keep close to the eroded border, so fences keep most of the radius
  c.minRegionArea = static_cast<int>(s.minRegionArea / (c.cs * c.cs));
  c.mergeRegionArea = static_cast<int>(20 / (c.cs * c.cs));
  // Detour's own limit of vertices per polygon; it refuses a mesh with more.
  c.maxVertsPerPoly = 6;
  // The two detail values are in world units, unlike the cell counts above.
  c.detailSampleDist = c.cs * 6;
  c.detailSampleMaxError = c.ch;
  c.borderSize = 0;  // one tile: the ground's own edges are eroded like any wall
  // Flat ground alone would give bounds of no height; this leaves a cell below it and room for an
  // agent above.
  c.bmin[1] -= c.ch;
  c.bmax[1] += s.agentHeight;
  rcCalcGridSize(c.bmin, c.bmax, c.cs, &c.width, &c.height);
  return c;
}

// Walkable triangles keep their area (+1: Recast's 0 is "not walkable"); steep ones become walls.
std::vector<uint8_t> TriangleAreas(const NavInput& in, float maxSlope) {
  // The y part of a unit normal is the cosine of the slope: a limit of 45 degrees gives 0.707, so
  // a face tilted by 30 (0.866) passes and one tilted by 60 (0.5) does not.
  const float minUp = std::cos(glm::radians(maxSlope));
  std::vector<uint8_t> areas(in.areas.size(), RC_NULL_AREA);
  for (size_t t = 0; t < areas.size(); ++t) {
    const float* v0 = &in.verts[in.tris[t * 3] * 3];
    const float* v1 = &in.verts[in.tris[t * 3 + 1] * 3];
    const float* v2 = &in.verts[in.tris[t * 3 + 2] * 3];
    const Vec3 n = glm::cross(Vec3(v1[0] - v0[0], v1[1] - v0[1], v1[2] - v0[2]),
                              Vec3(v2[0] - v0[0], v2[1] - v0[1], v2[2] - v0[2]));
    const float len = glm::length(n);
    // The length test keeps degenerate triangles from dividing by zero. Winding matters: a face
    // whose normal points down has a negative y and stays unwalkable.
    if (len > 1e-12f && n.y / len > minUp) areas[t] = static_cast<uint8_t>(in.areas[t] + 1);
  }
  return areas;
}

// Handles one kind of footprint per call: cut-outs when `carved`, area zones otherwise. Recast
// leaves unwalkable cells alone when marking, so a zone cannot reopen ground that was cut or
// eroded before; where zones overlap, the later one wins.
void MarkFootprints(Context& ctx, const NavInput& in, bool carved, rcCompactHeightfield& chf, float climb) {
  float verts[NavFootprint::kMaxPoints * 3];
  for (const NavFootprint& f : in.footprints) {
    if ((f.area < 0) != carved) continue;
    for (int i = 0; i < f.count; ++i) {
      verts[i * 3] = f.points[i].x;
      verts[i * 3 + 1] = f.ymin;
      // The footprint's second coordinate is world z.
      verts[i * 3 + 2] = f.points[i].y;
    }
    // Ground a step below the obstacle's foot still counts as under it.
    const unsigned char area = carved ? RC_NULL_AREA : static_cast<unsigned char>(f.area + 1);
    rcMarkConvexPolyArea(&ctx, verts, f.count, f.ymin - climb, f.ymax, area, chf);
  }
}

bool Rasterise(Context& ctx, const NavInput& in, const rcConfig& c, Scratch& s) {
  if (!rcCreateHeightfield(&ctx, *s.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch)) return false;
  const std::vector<uint8_t> areas = TriangleAreas(in, c.walkableSlopeAngle);
  if (!rcRasterizeTriangles(&ctx, in.verts.data(), static_cast<int>(in.verts.size() / 3), in.tris.data(), areas.data(),
                            in.triangleCount(), *s.solid, c.walkableClimb))
    return false;
  // Runs first because it makes low steps walkable again, and the next two filters must still be
  // able to reject those for a steep drop or too little headroom.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *s.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *s.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *s.solid);
  return rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *s.solid, *s.chf);
}

bool BuildPolygons(Context& ctx, const NavInput& in, const rcConfig& c, const NavBuildSettings& set, Scratch& s) {
  // Cut-outs come before the erosion so that the walker's radius is also kept from them; zones
  // come after it, as their borders may be crossed.
  MarkFootprints(ctx, in, true, *s.chf, set.maxClimb);
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *s.chf)) return false;
  MarkFootprints(ctx, in, false, *s.chf, set.maxClimb);
  // Monotone regions: a tenth of the watershed's time on a park-sized yard; the polygons come out
  // longer and thinner, which path-finding and the crowd's string pulling do not mind.
  if (!rcBuildRegionsMonotone(&ctx, *s.chf, c.borderSize, c.minRegionArea, c.mergeRegionArea)) return false;
  // Contours follow the region borders, the polygons are built from the contours, and the detail
  // mesh then takes its heights from the compact field.
  if (!rcBuildContours(&ctx, *s.chf, c.maxSimplificationError, c.maxEdgeLen, *s.contours)) return false;
  if (!rcBuildPolyMesh(&ctx, *s.contours, c.maxVertsPerPoly, *s.poly)) return false;
  return rcBuildPolyMeshDetail(&ctx, *s.poly, *s.chf, c.detailSampleDist, c.detailSampleMaxError, *s.detail);
}

std::unique_ptr<NavMesh> ToDetour(const rcConfig& c, const NavBuildSettings& set, Scratch& s) {
  rcPolyMesh& pm = *s.poly;
  // Recast leaves the flags to the caller. This undoes the +1 of the stored area: area 2 is stored
  // as 3 and gets flag 1 << 2 = 4, the bit an area mask tests.
  for (int i = 0; i < pm.npolys; ++i)
    pm.flags[i] = pm.areas[i] == RC_NULL_AREA ? 0 : static_cast<unsigned short>(1u << (pm.areas[i] - 1));
  dtNavMeshCreateParams p;
  // Zeroed fields also mean no off-mesh connections.
  std::memset(&p, 0, sizeof(p));
  p.verts = pm.verts;
  p.vertCount = pm.nverts;
  p.polys = pm.polys;
  p.polyAreas = pm.areas;
  p.polyFlags = pm.flags;
  p.polyCount = pm.npolys;
  p.nvp = pm.nvp;
  p.detailMeshes = s.detail->meshes;
  p.detailVerts = s.detail->verts;
  p.detailVertsCount = s.detail->nverts;
  p.detailTris = s.detail->tris;
  p.detailTriCount = s.detail->ntris;
  // World units here, not the cell counts of the Recast config.
  p.walkableHeight = set.agentHeight;
  p.walkableRadius = set.agentRadius;
  p.walkableClimb = set.maxClimb;
  rcVcopy(p.bmin, pm.bmin);
  rcVcopy(p.bmax, pm.bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  // Fails, among other cases, when there are too many vertices for Detour's 16-bit indices.
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    Log::Warning("navigation build: Detour refused the mesh ({} polygons, {} vertices)", pm.npolys, pm.nverts);
    return nullptr;
  }
  // Ownership of the data passes on, also when the mesh cannot be made from it.
  return NavMesh::FromData(data, size);
}

}  // namespace

std::unique_ptr<NavMesh> BuildNavMesh(const NavInput& input, const NavBuildSettings& settings) {
  if (input.triangleCount() == 0) return nullptr;
  Context ctx;
  const rcConfig c = MakeConfig(input, settings);
  Scratch s;
  if (!s.solid || !s.chf || !s.contours || !s.poly || !s.detail) return nullptr;
  if (!Rasterise(ctx, input, c, s) || !BuildPolygons(ctx, input, c, settings, s)) {
    Log::Warning("navigation build failed; agents stand still");
    return nullptr;
  }
  // Every step can succeed and still leave nothing, for example when all faces are too steep or
  // erosion removes a narrow strip.
  if (s.poly->npolys == 0) {
    Log::Warning("navigation build: no walkable ground");
    return nullptr;
  }
  return ToDetour(c, settings, s);
}

}  // namespace eng
