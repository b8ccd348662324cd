/*
 * Turns a fixed table of names and colours into one MaterialLibrary component. Nodes refer to
 * these materials by the name strings they pass to ParkNode::Mesh, so renaming an entry means
 * changing those strings as well.
 */
#include "app/parkgen/ParkPalette.h"

#include <string_view>
#include <utility>

namespace parkgen {

Json ParkMaterials() {
  static const std::pair<const char*, const char*> kMaterials[] = {
      {"ParkGrass", "#8fd06a"},     {"ParkGrassEdge", "#7fbf5c"}, {"ParkPath", "#efe2c4"},
      {"ParkPlaza", "#e6d5b3"},     {"ParkKerb", "#d9d4c7"},      {"ParkFence", "#f7f3e8"},
      {"ParkFenceRail", "#c9a37a"}, {"RideRed", "#ff6b6b"},       {"RideYellow", "#ffd23f"},
      {"RideBlue", "#4fc3f7"},      {"RidePurple", "#7e57c2"},    {"RideGreen", "#66bb6a"},
      {"RideOrange", "#ff9f43"},    {"RidePink", "#ff8fb1"},      {"RideWhite", "#f7f4ee"},
      {"RideMetal", "#b0b7bf"},     {"RideDark", "#2b2d42"},      {"RideFloor", "#55596a"},
      {"Bulb", "#fff4b8"},          {"TreeLeaf", "#4f9d4a"},      {"TreeLeafLight", "#66b357"},
      {"TreeTrunk", "#8a5a3c"},     {"Wood", "#c98b4f"},          {"LampPole", "#4a4e5a"},
      {"LampGlobe", "#fff3c4"},     {"Soil", "#8a6a4a"},          {"Water", "#3fc1e0"},
      {"Stone", "#cfc8bb"},         {"Hedge", "#5a9e4c"},         {"SpotFrame", "#ffffff"},
      {"SpotFill", "#fff1b8"},      {"StaffFill", "#bfe8fb"},     {"HubMat", "#e3cf9f"},
      {"SignPanel", "#fffaf0"},     {"CarParked1", "#6bb7f2"},    {"CarParked2", "#f2d16b"},
  };
  Json mats = Json::array();
  // The name is compared as a string_view because == on two char pointers would compare addresses,
  // not text. Only the lawn gets the "backdrop" key; the other entries do without it.
  for (auto& [name, colour] : kMaterials) {
    Json m = {{"name", name}, {"color", colour}};
    // The lawn is the ground the park stands on: drawn after what lies on it.
    if (std::string_view(name) == "ParkGrass") m["backdrop"] = true;
    mats.push_back(std::move(m));
  }
  // Braced pairs that start with a string become an object's keys and values, while `mats` is
  // already an array and stays one.
  return {{"type", "MaterialLibrary"}, {"_materials", mats}};
}

}  // namespace parkgen
