// The shipped levels' look: each road model is what levelgen writes, and no 100 m of road goes
// by without scenery within 30 m of it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/levelgen/LevelGen.h"
#include "platform/core/Resources.h"

namespace fs = std::filesystem;
using eng::Vec3;

namespace {

// Binary mode keeps the bytes as stored, with no newline conversion. A file that can't be opened
// gives an empty string.
std::string Bytes(const fs::path& f) {
  std::ifstream in(f, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

Vec3 V(const nlohmann::ordered_json& j) { return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>()}; }

// Returns a pointer into j, so j must outlive it, or null when no child has the name. The object
// must have a "children" key, because a const lookup can't add one.
const nlohmann::ordered_json* Child(const nlohmann::ordered_json& j, const std::string& name) {
  for (const auto& c : j["children"])
    if (c["name"] == name) return &c;
  return nullptr;
}

}  // namespace

TEST(Roadside, ShippedRoadModelsRegenerateFromTheSeed) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("ff_roads_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  for (int lv : {1, 9, 21}) {
    std::string error;
    ASSERT_TRUE(eng::Models::Write(levelgen::RoadModel(lv, levelgen::DEFAULT_SEED), dir / "road.glb", error)) << error;
    const fs::path shipped = fs::path(FF_CONTENT_DIR) / "Resources" / (levelgen::RoadResource(lv) + ".glb");
    // The comparison is byte for byte, so any change to the generator's output or to the default
    // seed calls for the shipped models to be written again.
    EXPECT_EQ(Bytes(dir / "road.glb"), Bytes(shipped)) << "level " << lv << ": run levelgen";
  }
  fs::remove_all(dir);
}

TEST(Roadside, EveryHundredMetresOfEveryLevelHasSceneryWithinThirtyMetres) {
  // The bound takes in one level past the regular ones.
  for (int lv = 1; lv <= levelgen::REGULAR_LEVELS + 1; ++lv) {
    const auto level = levelgen::MakeLevel(lv, levelgen::DEFAULT_SEED);
    const auto* path = Child(level, "Path");
    const auto* scenery = Child(level, "Scenery");
    ASSERT_TRUE(path && scenery) << "level " << lv;
    std::vector<Vec3> props;
    for (const auto& p : (*scenery)["children"]) props.push_back(V(p["position"]));
    const auto& keys = (*path)["components"][0]["_lstKeyPos"];
    // Walk the road; a stretch is bare when no prop stands within 30 m of any point of it.
    float bareFrom = 0, along = 0, worst = 0;
    // Distance is summed from key to key, and bareFrom holds the distance at the last key that had
    // a prop in reach. With keys 40 m apart and a prop near the first one only, worst goes 0, 40,
    // 80, 120 and the level fails. Starting bareFrom at 0 makes a bare start of the road count
    // too.
    for (size_t i = 0; i < keys.size(); ++i) {
      const Vec3 p = V(keys[i]);
      if (i) along += glm::length(p - V(keys[i - 1]));
      const bool seen =
          std::any_of(props.begin(), props.end(), [&](const Vec3& q) { return glm::length(q - p) <= 30; });
      if (seen) bareFrom = along;
      worst = std::max(worst, along - bareFrom);
    }
    EXPECT_LT(worst, 100) << "level " << lv << ": " << worst << " m of road with no scenery within 30 m";
    // Asks for more than one prop per 15 m on average: 1000 m gives 66 after truncation, so at
    // least 67 props are needed.
    EXPECT_GT(props.size(), size_t(along / 15)) << "level " << lv << ": sparse scenery";
  }
}
