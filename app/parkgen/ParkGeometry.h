#pragma once
// Shared measures of the park's layout (scene space, metres) and the gate's local plan.
#include <cmath>

#include "app/parkgen/ParkNode.h"

namespace parkgen::geo {

// The front fence with the entrance arch, the promenade up the middle, the park's far corners.
constexpr double kFrontZ = 14, kBackZ = 70, kLeftX = -10, kRightX = 28;
constexpr double kPromenadeX0 = 5, kPromenadeX1 = 13, kMidX = 9;
constexpr double kLotHalf = 6.0;  // a ride's lot fence, square about its centre
constexpr double kRows[] = {26, 43, 60};
constexpr double kLeftLotX = kPromenadeX0 - kLotHalf, kRightLotX = kPromenadeX1 + kLotHalf;
// The exit gap in the front fence and the entrance gap under the arch.
constexpr double kExitX0 = -2, kExitX1 = 1, kArchHalf = 4.6;

// The gate's plan, in the gate's own space (the gate faces -z, visitors queue along +x).
constexpr V3 kChecker{0, 0, -1.0};
constexpr double kQueueStep = 1.2;
constexpr int kQueuePlaces = 5;
constexpr V3 kBooth{-2.3, 0, -0.9};
constexpr V3 kHub{-4.9, 0, -1.4};  // far enough that the seated avatar's collecting volume stays off it
// Off to the side of the booth, so walking to the seat or the hub does not step on it.
constexpr V3 kStaffSpot{-5.8, 0, -4.0};
constexpr double kGateWidth = 2.0;

// A ride's plan in its own space (gate on the -z edge of its lot).
constexpr V3 kRideGate{0, 0, -kLotHalf};
constexpr V3 kRideEnter{0, 0, -5.4};
constexpr V3 kRideExit{-kLotHalf - 1, 0, -3};
constexpr V3 kRideUnlocker{0, 0, -2};
constexpr V3 kRidePlayerReset{2.5, 0, -10};

// The point `local` of an object standing at `origin` turned by `yaw` degrees about y.
inline V3 ToWorld(V3 origin, double yaw, V3 local) {
  const double a = yaw * 3.14159265358979 / 180, c = std::cos(a), s = std::sin(a);
  return {origin.x + local.x * c + local.z * s, origin.y + local.y, origin.z - local.x * s + local.z * c};
}

}  // namespace parkgen::geo
