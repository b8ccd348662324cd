#pragma once
// Where everything of the park stands, in the game scene's space: the end anchor (the road's
// finish) is the origin and the bus arrives heading +z. The park lies beyond it: a fore-court
// with the toll gate beside the road's end, the entrance arch in the front fence at z = 14, a
// promenade up the middle and three rows of rides on either side.
//
// Two roots: "ParkGrounds" (always shown: ground, paths, fence, arch, toll gate, scenery) and
// "ParkWild" (the live park, hidden in bus mode: slots with rides and staff, waiting centres,
// spawn point, camp, bus stop).
#include <string>
#include <vector>

#include "app/parkgen/ParkNode.h"

namespace parkgen {

struct RideSpec {
  int slot;            // 201 … 701
  int idx;             // bit of the visitors' toured mask
  const char* name;    // "Carousel"
  const char* colour;  // gate colour
  V3 centre;
  double yaw;  // the ride's gate faces local -z, turned by this
};

// The six rides in unlock order.
const std::vector<RideSpec>& Rides();

ParkNode ParkGrounds();
ParkNode ParkWild();
// Every place the game code wires to, by role, as scene paths (docs/park_layout.json).
Json LayoutPaths();
// The rides' controller files, by resource path.
std::vector<std::pair<std::string, Json>> RideControllers();

}  // namespace parkgen
