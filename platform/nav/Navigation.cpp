#include "platform/nav/Navigation.h"

namespace eng {

namespace {
NavBuildSettings& Settings() {
  static NavBuildSettings s;
  return s;
}
}  // namespace

void Navigation::Rescan() {}
bool Navigation::EnsureMesh() { return false; }
bool Navigation::hasMesh() { return false; }
bool Navigation::SamplePosition(const Vec3&, float, Vec3&, int) { return false; }
bool Navigation::IsOnMesh(const Vec3&, float, int) { return false; }
bool Navigation::PathLength(const Vec3&, const Vec3&, float&, int) { return false; }
const NavBuildSettings& Navigation::buildSettings() { return Settings(); }
void Navigation::SetBuildSettings(const NavBuildSettings& settings) { Settings() = settings; }
int Navigation::agentCount() { return 0; }
int Navigation::polygonCount() { return 0; }
double Navigation::lastBuildMilliseconds() { return 0; }

}  // namespace eng
