/*
 * Forwards the static navigation calls to the one NavWorld. The path and position queries go
 * through EnsureMesh first, so the first of them may pay for a mesh build, and they return false
 * when there is no mesh. The counters and hasMesh only read what is already there.
 */
#include "platform/nav/Navigation.h"

#include "platform/nav/NavWorld.h"

namespace eng {

void Navigation::Rescan() { NavWorld::Get().Rescan(); }
bool Navigation::EnsureMesh() { return NavWorld::Get().EnsureMesh(); }
bool Navigation::hasMesh() { return NavWorld::Get().mesh() != nullptr; }

bool Navigation::SamplePosition(const Vec3& position, float maxDistance, Vec3& hit, int areaMask) {
  if (!EnsureMesh() || maxDistance < 0) return false;
  Vec3 at;
  if (!NavWorld::Get().mesh()->Nearest(position, Vec3(maxDistance), areaMask, at)) return false;
  // The search vector gives the same reach on each axis, so a point can pass on every axis and
  // still be too far: with maxDistance 1, an offset of (0.9, 0, 0.9) is about 1.27 away and is
  // refused.
  if (glm::distance(at, position) > maxDistance) return false;
  // Written only on success; a failed query leaves the caller's value alone.
  hit = at;
  return true;
}

bool Navigation::IsOnMesh(const Vec3& position, float tolerance, int areaMask) {
  Vec3 hit;
  return SamplePosition(position, tolerance, hit, areaMask);
}

bool Navigation::PathLength(const Vec3& from, const Vec3& to, float& length, int areaMask) {
  return EnsureMesh() && NavWorld::Get().mesh()->PathLength(from, to, areaMask, length);
}

bool Navigation::FindPath(const Vec3& from, const Vec3& to, std::vector<Vec3>& corners, int areaMask) {
  return EnsureMesh() && NavWorld::Get().mesh()->FindPath(from, to, areaMask, corners);
}

const NavBuildSettings& Navigation::buildSettings() { return NavWorld::Get().settings; }
void Navigation::SetBuildSettings(const NavBuildSettings& settings) { NavWorld::Get().settings = settings; }
int Navigation::agentCount() {
  const NavCrowd* c = NavWorld::Get().crowd();
  return c ? c->activeCount() : 0;
}
int Navigation::polygonCount() {
  const NavMesh* m = NavWorld::Get().mesh();
  return m ? m->polygonCount() : 0;
}
double Navigation::lastBuildMilliseconds() { return NavWorld::Get().lastBuildMs; }
long Navigation::libraryAllocations() { return NavWorld::libraryAllocations(); }

}  // namespace eng
