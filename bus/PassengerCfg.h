#pragma once
// Scene-wide passenger tuning: how fast they run for the bus and how hard crashes throw people.
#include "core/SingletonMonoBase.h"
#include "platform/core/Math.h"

class PassengerCfg : public SingletonMonoBase<PassengerCfg> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("rangeVelocity", &PassengerCfg::rangeVelocity).Add("infoForce", &PassengerCfg::infoForce);
  }

  // The running speed at `distance` from the target: y at the target, z at x units and beyond.
  float RunSpeed(float distance) const;

  // x: distance of full speed; y: speed at distance 0; z: full speed.
  eng::Vec3 rangeVelocity{10, 1, 6};
  // x, y: smallest and largest explosion force; z: explosion radius.
  eng::Vec3 infoForce{20, 40, 10};
};
