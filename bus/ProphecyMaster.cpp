/*
 * Works out when and where a looping shuttle meets a point on its lane. Positions become fractions
 * of the lane, and crash timings are taken modulo one lap.
 */
#include "bus/ProphecyMaster.h"

#include <algorithm>
#include <cmath>

float ProphecyMaster::LaneParam(const eng::Vec3& begin, const eng::Vec3& end, const eng::Vec3& p) {
  const eng::Vec3 lane = end - begin;
  const float len2 = glm::dot(lane, lane);
  return len2 > 0 ? glm::dot(p - begin, lane) / len2 : 0.f;
}

float ProphecyMaster::CalTime2Crash(const eng::Vec3& begin, const eng::Vec3& end, const eng::Vec3& crashPoint,
                                    float aVelocity, const eng::Vec3& curPoint, float bVelocity, float minDistance) {
  const float lap = glm::length(begin - end) / aVelocity;
  // The negated test also refuses NaN, which a zero-length lane at zero speed gives.
  if (!(lap > 0)) return -1;
  const float c = LaneParam(begin, end, crashPoint), p = LaneParam(begin, end, curPoint);
  // Adding 1 keeps the remainder positive once the shuttle has passed the point: lap 10, c 0.2 and
  // p 0.7 give 5 seconds.
  const float t = lap * std::fmod(c - p + 1, 1.f);
  const float m = minDistance / bVelocity;
  if (t >= m) return t;
  // Adds the fewest whole laps that reach m: t 5, m 12 and lap 10 give 15.
  return t + lap * std::ceil((m - t) / lap);
}

eng::Vec3 ProphecyMaster::CalPoint2Crash(float arriveTime, const eng::Vec3& begin, const eng::Vec3& end,
                                         const eng::Vec3& crashPoint, float velocity) {
  const float lap = glm::length(begin - end) / velocity;
  const float f = std::fmod(arriveTime / lap, 1.f);
  const float r = std::fmod(LaneParam(begin, end, crashPoint) - f + 1, 1.f);
  return begin + (end - begin) * std::clamp(r, 0.f, 1.f);
}

void ProphecyMaster::CalStraightRoadInfo(const eng::Vec3& begin, const eng::Vec3& end, float itv, int& numCar,
                                         eng::Vec3& perfectEnd) {
  const float len = glm::length(begin - end);
  // A lane of 25 with itv 10 gives 3 cars; their spacings would reach 30, so perfectEnd stops at
  // the lane's end.
  numCar = static_cast<int>(std::ceil(len / itv));
  perfectEnd = begin + (end - begin) * std::min(static_cast<float>(numCar) * itv / len, 1.f);
}
