#pragma once
// A level's road: key points in the route object's local space, in driving order, with the road
// length up to each. Built once when the level is made (AppendPos); at run time only the facing
// cache is rebuilt. Lookups answer in world space through the object's current placement, so a
// level moved after loading still answers correctly.
#include <vector>

#include "bus/RouteInfo.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class PathRoute : public eng::Component {
 public:
  static constexpr float MIN_DELTA = 0.05f;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_lstKeyPos", &PathRoute::_lstKeyPos)
        .Add("_lstDistanceFromBegin", &PathRoute::_lstDistanceFromBegin)
        .Add("_totalLength", &PathRoute::_totalLength);
  }

  void Start() override { ValidateCacheFacing(); }

  float distance() const { return _totalLength; }
  int keyCount() const { return static_cast<int>(_lstKeyPos.size()); }

  // Appends world-space points; points closer than MIN_DELTA to the last one are skipped.
  void AppendPos(const std::vector<eng::Vec3>& points);
  void ValidateCacheFacing();

  // Lookup of min(d, total length).
  void GetRouteInfo(float distanceFromBegin, RouteInfo& info);
  RouteInfo GetRouteInfo(float distanceFromBegin);
  // A forward walk from info.prevIdx: movers whose distance jumps back must reset the cursor.
  void CalculateRatio(float d, RouteInfo& info) const;
  void BakeRouteInfo(RouteInfo& info);

  const std::vector<eng::Vec3>& arrLocalPos() const { return _lstKeyPos; }
  std::vector<eng::Vec3> FetchKeyPosInWorld() const;
  float GetClosestDistanceAlongPath(const eng::Vec3& worldPoint) const;
  eng::Vec3 GetClosePosAlongPath(const eng::Vec3& worldPoint);
  RouteInfo CalculateClosestPointOnPathData(const eng::Vec3& worldPoint) const;

  const std::vector<eng::Vec3>& keyFacings() const { return _arrKeyFacing; }

  std::vector<eng::Vec3> _lstKeyPos;
  std::vector<float> _lstDistanceFromBegin;
  float _totalLength = 0;

 private:
  std::vector<eng::Vec3> _arrKeyFacing;
};
