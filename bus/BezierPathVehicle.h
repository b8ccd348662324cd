/*
 * The vehicle's progress is a single distance along `path`, which `Moving` turns into a position
 * and heading.
 */
#pragma once
#include "bus/OneWayVehicle.h"
#include "bus/PathRoute.h"

// Drives once along a road of its own.
class BezierPathVehicle : public OneWayVehicle {
 public:
  template <class F>
  static void Reflect(F& f) {
    OneWayVehicle::Reflect(f);
    f.Add("path", &BezierPathVehicle::path).Add("_disFromBegin", &BezierPathVehicle::_disFromBegin);
  }
  void Moving() override;

  eng::Ref<PathRoute> path;

 private:
  // Reflected, so a vehicle can be set to start part-way along.
  float _disFromBegin = 0;
  RouteInfo _info4Moving;
};
