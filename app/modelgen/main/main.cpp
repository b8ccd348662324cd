// modelgen [RESOURCES_DIR]: writes the game's models as .glb files (default content/Resources).
#include <cstdio>
#include <string>

#include "app/modelgen/Catalogue.h"

int main(int argc, char** argv) {
  const std::string dir = argc > 1 ? argv[1] : "content/Resources";
  std::string error;
  if (!modelgen::WriteAll(dir, error)) {
    std::fprintf(stderr, "modelgen: %s\n", error.c_str());
    return 1;
  }
  std::printf("modelgen: %zu models under %s/Models\n", modelgen::All().size(), dir.c_str());
  return 0;
}
