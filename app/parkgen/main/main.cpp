// parkgen [--content DIR] [--docs DIR]: writes the park's templates and ride animators under the
// content resources (default content/Resources), keeping what was wired into them by hand, and
// the layout of scene paths to DIR/park_layout.json (default docs).
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/parkgen/ParkGen.h"
#include "app/parkgen/ParkLayout.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  fs::path content = "content/Resources", docs = "docs";
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--content")
      content = v;
    else if (a == "--docs")
      docs = v;
    else {
      std::fprintf(stderr, "usage: parkgen [--content DIR] [--docs DIR]\n");
      return 2;
    }
  }
  for (parkgen::ContentFile& f : parkgen::GeneratedFiles()) {
    const fs::path file = content / f.path;
    parkgen::Json j = std::move(f.json);
    if (std::ifstream in(file); in) {
      std::stringstream text;
      text << in.rdbuf();
      j = parkgen::KeepHandWiring(std::move(j), parkgen::Json::parse(text.str()));
    }
    fs::create_directories(file.parent_path());
    std::ofstream(file) << parkgen::FileText(j);
    std::printf("%s\n", file.string().c_str());
  }
  fs::create_directories(docs);
  std::ofstream(docs / "park_layout.json") << parkgen::FileText(parkgen::LayoutPaths());
  std::printf("%s\n", (docs / "park_layout.json").string().c_str());
  return 0;
}
