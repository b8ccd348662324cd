/*
 * Gathers the models of the Add functions into one list in memory, then writes each as a .glb file
 * at its resource path.
 */
#include "app/modelgen/Catalogue.h"

#include <filesystem>

namespace modelgen {

Catalogue All() {
  Catalogue c;
  AddVehicles(c);
  AddPlaces(c);
  AddScenery(c);
  AddPeople(c);
  AddRides(c);
  AddPark(c);
  AddDecor(c);
  return c;
}

// Stops at the first failure; files already written stay.
bool WriteAll(const std::string& resourcesDir, std::string& error) {
  for (const Entry& e : All()) {
    const std::filesystem::path file = std::filesystem::path(resourcesDir) / (e.path + ".glb");
    std::filesystem::create_directories(file.parent_path());
    if (!eng::Models::Write(e.draft, file, error)) return false;
  }
  return true;
}

}  // namespace modelgen
