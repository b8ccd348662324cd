#pragma once
// Builds bus levels from road pieces (straight, 90° turn, S-bend, crossing): the road baked into a
// PathRoute, stations, traffic timed to meet a bus that holds on, roadside obstacles, a theme and
// the finish. The same seed and level number always give the same file.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/render/Model.h"

namespace levelgen {

constexpr uint64_t DEFAULT_SEED = 20240601;
constexpr int REGULAR_LEVELS = 20;

// Level 1 is the introductory level; 2 … 21 the regular ones.
nlohmann::ordered_json MakeLevel(int lv, uint64_t seed);
// The resource path of a level ("Levels/Level_01").
std::string LevelResource(int lv);
// The file text exactly as written under content/Resources/.
std::string LevelText(int lv, uint64_t seed);
// The level's road as a model, and where it is kept ("Models/Roads/Level_01").
eng::ModelDraft RoadModel(int lv, uint64_t seed);
std::string RoadResource(int lv);

}  // namespace levelgen
