#pragma once
// Timing sums for placing traffic so that it meets the bus; pure functions, used when levels are
// made.
#include "platform/core/Math.h"

struct ProphecyMaster {
  // Seconds until a shuttle on begin→end (restarting at begin) is next at crashPoint, no sooner
  // than the bus can cover minDistance; −1 for a lane without a lap time.
  static float CalTime2Crash(const eng::Vec3& begin, const eng::Vec3& end, const eng::Vec3& crashPoint, float aVelocity,
                             const eng::Vec3& curPoint, float bVelocity, float minDistance);
  // Where a shuttle must be now to be at crashPoint after arriveTime seconds.
  static eng::Vec3 CalPoint2Crash(float arriveTime, const eng::Vec3& begin, const eng::Vec3& end,
                                  const eng::Vec3& crashPoint, float velocity);
  // How many cars `itv` apart fill the lane, and where the last spacing ends.
  static void CalStraightRoadInfo(const eng::Vec3& begin, const eng::Vec3& end, float itv, int& numCar,
                                  eng::Vec3& perfectEnd);
  // The projection parameter of p on begin→end (0 for a lane of zero length).
  static float LaneParam(const eng::Vec3& begin, const eng::Vec3& end, const eng::Vec3& p);
};
