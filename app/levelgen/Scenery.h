#pragma once
// Scenery along both sides of a level's road, from its theme's props: small ones (trees, bushes,
// lamps, fences, rocks, cones) just past the pavement every few metres, and buildings or big props
// (houses, shops, barns, halls, the terminal, a plane, water) behind them. Nothing is placed on the
// road, a side road, a station, a decoration or an obstacle, at the depot or past the toll gate.
// The placement draws from its own random stream, so the road and its traffic do not change.
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/levelgen/RoadMesher.h"

namespace levelgen {

struct SceneryPlan {
  RoadPlan road;
  std::vector<eng::Vec3> stations, decorations, obstacles;
  int theme = 1;  // LevelTheme: 1 city … 5 airport
};

// The props as level objects (each a Model), in placing order.
nlohmann::ordered_json PlaceScenery(const SceneryPlan& plan, uint64_t seed);

}  // namespace levelgen
