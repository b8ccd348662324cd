// levelgen [--seed S] [--out DIR] [--level N]: writes Levels/Level_NN.json for the introductory
// level and the regular levels (or one of them) under DIR (default: the content resources).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/levelgen/LevelGen.h"

int main(int argc, char** argv) {
  uint64_t seed = levelgen::DEFAULT_SEED;
  std::filesystem::path out = "content/Resources";
  int only = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--seed")
      seed = std::stoull(v);
    else if (a == "--out")
      out = v;
    else if (a == "--level")
      only = std::stoi(v);
    else {
      std::fprintf(stderr, "usage: levelgen [--seed S] [--out DIR] [--level N]\n");
      return 2;
    }
  }
  std::filesystem::create_directories(out / "Levels");
  for (int lv = 1; lv <= levelgen::REGULAR_LEVELS + 1; ++lv) {
    if (only && lv != only) continue;
    const auto file = out / (levelgen::LevelResource(lv) + ".json");
    std::ofstream(file) << levelgen::LevelText(lv, seed);
    std::printf("%s\n", file.string().c_str());
    const auto road = out / (levelgen::RoadResource(lv) + ".glb");
    std::filesystem::create_directories(road.parent_path());
    std::string error;
    if (!eng::Models::Write(levelgen::RoadModel(lv, seed), road, error)) {
      std::fprintf(stderr, "levelgen: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}
