#pragma once
// Carries its object along a road: one distance, advanced by speed × frame time, looked up
// through a reusable cursor (a constant amount of work per frame, nothing allocated).
#include "bus/PathRoute.h"
#include "core/DelegateDef.h"
#include "platform/core/Component.h"

class PathVoyager : public eng::Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_route", &PathVoyager::_route).Add("speed", &PathVoyager::speed).Add("pause", &PathVoyager::pause);
  }

  void Update() override { ProcessMove(); }

  float distance() const { return _distanceFromBegin; }
  float ratio() const;
  eng::Vec3 facing() const;
  PathRoute* route() const { return _route.get(); }

  void InitRoute(PathRoute* route);
  void Teleport(float distance);
  void Rollback(float delta);
  float VirtualDistanceClosest(const eng::Vec3& pos) const;
  void SmoothingFacing(const eng::Vec3& direction);
  void ProcessMove();

  float speed = 0;
  bool pause = false;
  calleeVoid OnPosUpdate;
  calleeVoid OnTerminusEnd;

 private:
  eng::Ref<PathRoute> _route;
  float _distanceFromBegin = 0;
  RouteInfo _curRouteInfo;
  bool _hasRouteInfo = false;  // no cursor: the next lookup walks from the first key point
};
