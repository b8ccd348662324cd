/*
 * Stores a route as key points in the object's local space, with the running length at each, and
 * answers queries in world space. A query by distance finds the two key points around it and a
 * ratio between them, which BakeRouteInfo turns into a position and facing. A query by point finds
 * the nearest segment first and yields the same indices and ratio. Distances are local lengths, so
 * scaling the object does not change them.
 */
#include "bus/PathRoute.h"

#include <algorithm>
#include <limits>

#include "platform/core/GameObject.h"
#include "platform/core/Reflect.h"

void PathRoute::AppendPos(const std::vector<eng::Vec3>& points) {
  eng::Transform* t = transform();
  for (const eng::Vec3& world : points) {
    eng::Vec3 local = t->InverseTransformPoint(world);
    if (!_lstKeyPos.empty()) {
      float step = glm::length(local - _lstKeyPos.back());
      // Measured from the last point kept, so a run of tiny steps still adds a point once they
      // amount to MIN_DELTA.
      if (step < MIN_DELTA) continue;
      _totalLength += step;
    }
    _lstKeyPos.push_back(local);
    _lstDistanceFromBegin.push_back(_totalLength);
  }
  ValidateCacheFacing();
}

void PathRoute::ValidateCacheFacing() {
  const size_t n = _lstKeyPos.size();
  // Only the count is compared, so a key point changed in place would leave old facings in use.
  if (_arrKeyFacing.size() == n) return;
  _arrKeyFacing.assign(n, eng::Vec3(0));
  for (size_t i = 0; i + 1 < n; ++i) {
    eng::Vec3 d = _lstKeyPos[i + 1] - _lstKeyPos[i];
    float len = glm::length(d);
    _arrKeyFacing[i] = len <= 1e-5f ? eng::Vec3(0) : d / len;
  }
  // The last point starts no segment and takes the facing of the one before; a lone point keeps
  // zero.
  if (n >= 2) _arrKeyFacing[n - 1] = _arrKeyFacing[n - 2];
}

void PathRoute::GetRouteInfo(float distanceFromBegin, RouteInfo& info) {
  // Caps the far end only; a negative distance ends up at the start through the ratio's clamp.
  CalculateRatio(std::min(distanceFromBegin, _totalLength), info);
  BakeRouteInfo(info);
}

RouteInfo PathRoute::GetRouteInfo(float distanceFromBegin) {
  RouteInfo info;
  GetRouteInfo(distanceFromBegin, info);
  return info;
}

void PathRoute::CalculateRatio(float d, RouteInfo& info) const {
  const int last = static_cast<int>(_lstDistanceFromBegin.size()) - 1;
  if (last < 0) return;
  // The search starts at the caller's previous index and runs forward, so an info reused along the
  // route skips the part already passed. Going back, one call retreats by one segment at most; a
  // fresh info searches from its initial index.
  int k = std::clamp(info.prevIdx, 0, last);
  while (k < last && _lstDistanceFromBegin[static_cast<size_t>(k)] < d) ++k;
  int p = std::max(k - 1, 0);
  float a = _lstDistanceFromBegin[static_cast<size_t>(p)];
  float b = _lstDistanceFromBegin[static_cast<size_t>(k)];
  // Equal ends occur at the first point, where p and k are both 0, and would divide by zero. With
  // lengths 0, 4 and 10, distance 7 gives p = 1, k = 2 and ratio 3 / 6 = 0.5.
  float ratio = a == b ? 0.f : std::clamp((d - a) / (b - a), 0.f, 1.f);
  info.ratioBetweenIdx = ratio;
  info.prevIdx = p;
  info.nextIdx = k;
}

void PathRoute::BakeRouteInfo(RouteInfo& info) {
  if (_lstKeyPos.empty()) return;
  ValidateCacheFacing();
  const float t = std::clamp(info.ratioBetweenIdx, 0.f, 1.f);
  const auto p = static_cast<size_t>(info.prevIdx), n = static_cast<size_t>(info.nextIdx);
  const eng::Mat4 m = transform()->localToWorldMatrix();
  const eng::Vec3 a = eng::Vec3(m * eng::Vec4(_lstKeyPos[p], 1));
  const eng::Vec3 b = eng::Vec3(m * eng::Vec4(_lstKeyPos[n], 1));
  const eng::Quat r = transform()->rotation();
  info.position = a + t * (b - a);
  const eng::Vec3 fa = r * _arrKeyFacing[p], fb = r * _arrKeyFacing[n];
  // A plain blend that is not normalized: halfway between two facings at a right angle its length
  // is about 0.71.
  info.facing = fa + t * (fb - fa);
}

std::vector<eng::Vec3> PathRoute::FetchKeyPosInWorld() const {
  std::vector<eng::Vec3> out;
  out.reserve(_lstKeyPos.size());
  const eng::Mat4 m = transform()->localToWorldMatrix();
  for (const eng::Vec3& p : _lstKeyPos) out.push_back(eng::Vec3(m * eng::Vec4(p, 1)));
  return out;
}

RouteInfo PathRoute::CalculateClosestPointOnPathData(const eng::Vec3& worldPoint) const {
  float best = std::numeric_limits<float>::max();
  int prev = 0, next = 0;
  eng::Vec3 nearest(0);
  const eng::Mat4 m = transform()->localToWorldMatrix();
  const int n = static_cast<int>(_lstKeyPos.size());
  eng::Vec3 bestA(0), bestB(0);
  for (int i = 0; i + 1 < n; ++i) {
    const eng::Vec3 a = eng::Vec3(m * eng::Vec4(_lstKeyPos[static_cast<size_t>(i)], 1));
    const eng::Vec3 b = eng::Vec3(m * eng::Vec4(_lstKeyPos[static_cast<size_t>(i + 1)], 1));
    const eng::Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    eng::Vec3 c = a;
    // Projects the point onto the segment and clamps to its ends. From (0, 0, 0) to (10, 0, 0),
    // the point (3, 4, 0) gives 30 / 100 = 0.3 and so (3, 0, 0). A segment of no length uses its
    // start.
    if (len2 > 0) c = a + ab * std::clamp(glm::dot(worldPoint - a, ab) / len2, 0.f, 1.f);
    const eng::Vec3 dc = worldPoint - c;
    const float d2 = glm::dot(dc, dc);
    // Strictly less, so the earliest segment wins a tie. With fewer than two points both indices
    // stay 0 and the ratio is 0.
    if (d2 < best) {
      best = d2;
      nearest = c;
      prev = i;
      next = i + 1;
      bestA = a;
      bestB = b;
    }
  }
  RouteInfo info;
  info.prevIdx = prev;
  info.nextIdx = next;
  const float span = glm::length(bestB - bestA);
  info.ratioBetweenIdx = span > 0 ? glm::length(nearest - bestA) / span : 0.f;
  return info;
}

float PathRoute::GetClosestDistanceAlongPath(const eng::Vec3& worldPoint) const {
  if (_lstDistanceFromBegin.empty()) return 0;
  RouteInfo info = CalculateClosestPointOnPathData(worldPoint);
  const float a = _lstDistanceFromBegin[static_cast<size_t>(info.prevIdx)];
  const float b = _lstDistanceFromBegin[static_cast<size_t>(info.nextIdx)];
  // The ratio was measured in world space but fits the local lengths, because the object's
  // transform keeps proportions along a straight line.
  return a + std::clamp(info.ratioBetweenIdx, 0.f, 1.f) * (b - a);
}

eng::Vec3 PathRoute::GetClosePosAlongPath(const eng::Vec3& worldPoint) {
  RouteInfo info = CalculateClosestPointOnPathData(worldPoint);
  BakeRouteInfo(info);
  return info.position;
}

ENG_REGISTER_COMPONENT(PathRoute);
