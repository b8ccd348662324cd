#pragma once
// Knows the park's entrance and attractions: chooses where a visitor goes next, tells whether it
// has nothing left to do, and hands out the park's fixed places and random waiting spots.
//
// Waiting centres, by index: 0 the waiting area in front of the entrance, 1 the park's waiting
// area (also where visitors that were inside reappear at start-up), 2 where visitors that have
// done all they can afford gather, 3 the fake visitors' peeping spot, 4 the way out in front of the
// entrance, 5 the avatar's start point.
#include <vector>

#include "core/SingletonMonoBase.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

class Rides;
class Tourist;

class RidesManager : public SingletonMonoBase<RidesManager> {
 public:
  static constexpr int CNT_WAITING_CENTERS = 6;
  static constexpr float RADIUS_GATE_WAITING = 3;
  static constexpr float RADIUS_PARK_WAITING = 10;

  template <class F>
  static void Reflect(F& f) {
    f.Add("_gate", &RidesManager::_gate)
        .Add("_arrAllRides", &RidesManager::_arrAllRides)
        .Add("_useEndlessMode", &RidesManager::_useEndlessMode)
        .Add("_arrWaitingCenters", &RidesManager::_arrWaitingCenters);
  }

  void Awake() override;

  // The ride the visitor goes to next, or null: for a visitor outside only the entrance.
  Rides* Apply(const Tourist* tourist);
  eng::Vec3 ApplyWaitingPos(const Tourist* tourist) const;
  // Nothing left: no ride that is shown, not yet done and priced strictly below the money left.
  bool HasTourAllAvaiableRides(int mark, int moneyLeft) const;
  eng::Vec3 RdmPosInGateWaitingArea() const;
  eng::Vec3 RdmPosInParkWaitingArea() const;

  eng::Transform* tfPeepInGate() const { return WaitingCenter(3); }
  eng::Vec3 posExitInGate() const { return PosOf(4); }
  eng::Transform* tfPlayerBrith() const { return WaitingCenter(5); }
  eng::Vec3 posParkCenter() const { return PosOf(1); }
  eng::Transform* WaitingCenter(int i) const;

  Rides* gate() const;
  const std::vector<eng::Ref<Rides>>& allRides() const { return _arrAllRides; }
  bool useEndlessMode() const { return _useEndlessMode; }
  void SetEndlessMode(bool on) { _useEndlessMode = on; }

 private:
  Rides* ApplyRdmly(const Tourist* tourist);
  Rides* ApplyNotRepeat(const Tourist* tourist) const;
  eng::Vec3 PosOf(int i) const;
  eng::Vec3 RdmPosAround(int centre, float radius) const;

  eng::Ref<Rides> _gate;
  std::vector<eng::Ref<Rides>> _arrAllRides;
  bool _useEndlessMode = false;
  std::vector<eng::Ref<eng::Transform>> _arrWaitingCenters;
  std::vector<eng::Ref<Rides>> _lstRidesRdm;
};
