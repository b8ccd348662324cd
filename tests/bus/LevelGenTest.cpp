/*
 * Compares generated levels with the JSON files in the content folder, then checks that a late
 * level is longer and busier than an early one. Both rest on the generator giving the same text
 * for the same level and seed.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/levelgen/LevelGen.h"

namespace {

// A file that can't be opened gives an empty string, so it shows up as a text mismatch.
std::string Shipped(int lv) {
  std::ifstream in(std::string(FF_CONTENT_DIR) + "/Resources/" + levelgen::LevelResource(lv) + ".json");
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// The committed level files are what the generator makes from its seed.
TEST(LevelGen, ShippedLevelsRegenerateFromTheSeed) {
  for (int lv : {1, 9, 21}) EXPECT_EQ(levelgen::LevelText(lv, levelgen::DEFAULT_SEED), Shipped(lv)) << "level " << lv;
  EXPECT_NE(levelgen::LevelText(9, levelgen::DEFAULT_SEED + 1), Shipped(9));
}

TEST(LevelGen, LevelsGrowInLengthAndTraffic) {
  auto measure = [](int lv, float& length, int& vehicles) {
    const auto j = levelgen::MakeLevel(lv, levelgen::DEFAULT_SEED);
    length = j["children"][0]["components"][0]["_totalLength"].get<float>();
    vehicles = 0;
    // Only entries with a "prefab" key count as vehicles; other children of that node are passed
    // over.
    for (auto& t : j["children"][3]["children"]) vehicles += t.contains("prefab") ? 1 : 0;
  };
  float l2 = 0, l21 = 0;
  int v2 = 0, v21 = 0;
  measure(2, l2, v2);
  measure(21, l21, v21);
  EXPECT_GT(l21, 1.5f * l2);
  EXPECT_GT(v21, 2 * v2);
}
