#pragma once
#include "platform/core/Math.h"

// The answer of a road lookup, also kept by movers as their cursor.
struct RouteInfo {
  int prevIdx = 0;
  int nextIdx = 0;
  float ratioBetweenIdx = 0;
  eng::Vec3 position{0};  // world space
  eng::Vec3 facing{0};    // world space, a blend of two key facings (shorter than 1 in a bend)
};
