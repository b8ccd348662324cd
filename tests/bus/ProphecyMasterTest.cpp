#include <gtest/gtest.h>

#include "bus/ProphecyMaster.h"

using eng::Vec3;

TEST(ProphecyMaster, TimeToCrashWaitsForTheFirstLapTheBusCanMake) {
  const Vec3 b(0), e(0, 0, 100), crash(0, 0, 50), cur(0, 0, 20);
  EXPECT_FLOAT_EQ(ProphecyMaster::CalTime2Crash(b, e, crash, 10, cur, 20, 40), 3);
  EXPECT_FLOAT_EQ(ProphecyMaster::CalTime2Crash(b, e, crash, 10, cur, 20, 100), 13);
  // Already past the crash point: the next lap.
  EXPECT_FLOAT_EQ(ProphecyMaster::CalTime2Crash(b, e, crash, 10, Vec3(0, 0, 60), 20, 0), 9);
  EXPECT_FLOAT_EQ(ProphecyMaster::CalTime2Crash(b, b, crash, 10, cur, 20, 40), -1);
}

TEST(ProphecyMaster, PointToCrashIsWhereTheShuttleMustBeNow) {
  const Vec3 p = ProphecyMaster::CalPoint2Crash(3, Vec3(0), Vec3(0, 0, 100), Vec3(0, 0, 50), 10);
  EXPECT_NEAR(p.z, 20, 1e-4f);
  // More than a lap away: only the remainder counts.
  EXPECT_NEAR(ProphecyMaster::CalPoint2Crash(13, Vec3(0), Vec3(0, 0, 100), Vec3(0, 0, 50), 10).z, 20, 1e-3f);
  // Later than the point itself: it wraps round to the far part of the lane.
  EXPECT_NEAR(ProphecyMaster::CalPoint2Crash(7, Vec3(0), Vec3(0, 0, 100), Vec3(0, 0, 50), 10).z, 80, 1e-3f);
}

TEST(ProphecyMaster, StraightRoadFill) {
  int n = 0;
  Vec3 end;
  ProphecyMaster::CalStraightRoadInfo(Vec3(0), Vec3(0, 0, 25), 10, n, end);
  EXPECT_EQ(n, 3);
  EXPECT_NEAR(end.z, 25, 1e-5f);
  ProphecyMaster::CalStraightRoadInfo(Vec3(0), Vec3(0, 0, 30), 10, n, end);
  EXPECT_EQ(n, 3);
  EXPECT_NEAR(end.z, 30, 1e-5f);
}
