#pragma once
// A test driver for bus levels: holds the screen, and lets go whenever holding on would bring the
// bus into a traffic vehicle or a person within the next few seconds. It also lets go in time to
// stand at each station and waits there until its passengers are aboard. It reads traffic and
// stations directly; it is not game logic.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "bus/BusStation.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

class PathRoute;

class BusAutoDriver {
 public:
  // Presses or lifts the finger for this frame; call once per frame before the tick.
  void Drive();
  bool holding() const { return _holding; }
  void Reset();

  float horizon = 3.0f;  // seconds looked ahead
  float step = 0.1f;
  float maxWaitAtStation = 8.0f;  // seconds standing at a station at most

 private:
  struct Stop {
    eng::Ref<BusStation> station;
    float distance;  // along the road
    bool served;
  };
  bool HoldingIsSafe();
  bool WantsToStop();
  void FindStations(PathRoute* road);

  std::vector<Stop> _stops;
  const PathRoute* _stopsRoad = nullptr;
  float _waited = 0;

  bool _holding = false;
  std::unordered_map<uint32_t, eng::Vec3> _lastPos;  // traffic positions of the last frame
};
