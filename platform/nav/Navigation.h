#pragma once
// The navigation mesh of the scene and the queries on it. The mesh is built from the active
// NavSurface objects (walkable ground) minus the footprints of the active NavObstacle objects,
// when it is first needed (the first agent, the first query) and again on Rescan(). Objects shown
// or hidden in between count from the next Rescan(); agents keep walking to their destinations
// across a rebuild. The mesh goes when the last marker goes (a scene change).
//
// Areas: every polygon belongs to one area 0 … 15 (ground is area 0 unless its NavSurface says
// otherwise); an agent's area mask says which areas it may walk on.
#include <vector>

#include "platform/core/Math.h"

namespace eng {

// How the mesh is cut from the scene: cells, the standard walker, the slopes and steps it takes.
struct NavBuildSettings {
  float cellSize = 0.3f;     // horizontal grid step
  float cellHeight = 0.1f;   // vertical grid step
  float agentRadius = 0.3f;  // walls and obstacles keep this far from the walking line
  float agentHeight = 1.8f;
  float maxClimb = 0.4f;    // highest step
  float maxSlope = 45;      // degrees
  float minRegionArea = 4;  // square units: smaller islands are dropped
};

class Navigation {
 public:
  static constexpr int kAllAreas = -1;
  static constexpr int kAreaCount = 16;

  // Rebuilds the whole mesh now from the active markers; every agent is put back on it at its
  // position and walks on to its destination.
  static void Rescan();
  // Builds the mesh if it is not built yet; true when there is one.
  static bool EnsureMesh();
  static bool hasMesh();

  // The nearest point of the mesh (areas in `areaMask`) within `maxDistance` of `position`.
  static bool SamplePosition(const Vec3& position, float maxDistance, Vec3& hit, int areaMask = kAllAreas);
  // A point on the mesh lies within `tolerance` of `position`.
  static bool IsOnMesh(const Vec3& position, float tolerance = 0.2f, int areaMask = kAllAreas);
  // Length of the shortest walk between the mesh points nearest to `from` and `to` (within 2 units
  // of them); false when the walk does not reach `to`'s point (another island) or there is no mesh.
  static bool PathLength(const Vec3& from, const Vec3& to, float& length, int areaMask = kAllAreas);

  // The corners of that walk, ending at `to`'s point on the mesh (for bots and tools: it fills a
  // vector); false when the walk does not reach it or there is no mesh.
  static bool FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, int areaMask = kAllAreas);

  static const NavBuildSettings& buildSettings();
  // Applies from the next build.
  static void SetBuildSettings(const NavBuildSettings& settings);

  // Diagnostics: agents in the crowd (on the mesh), polygons of the mesh, duration of the last build.
  static int agentCount();
  static int polygonCount();
  static double lastBuildMilliseconds();
  // Heap blocks Detour and Recast have taken since start-up (a crowd update takes none).
  static long libraryAllocations();
};

}  // namespace eng
