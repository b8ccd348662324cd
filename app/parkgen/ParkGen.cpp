/*
 * Collects the park's generated files and folds an existing file's hand-made parts into a fresh
 * one. GeneratedFiles gathers the two templates and the rides' controllers; KeepHandWiring then
 * walks the old and fresh trees together, pairing children by name, and FileText gives the result
 * its text form. What counts as hand-made is settled by component type alone, so a hand edit to a
 * generated component's values is replaced by the generated ones.
 */
#include "app/parkgen/ParkGen.h"

#include <algorithm>
#include <set>

#include "app/parkgen/ParkLayout.h"

namespace parkgen {

namespace {

// Components the generator writes; anything else on an object was added by hand.
bool Generated(const Json& component) {
  // A component type newly written by the generator must be listed here, or KeepHandWiring takes
  // the old copy for hand work and appends it beside the new one.
  static const std::set<std::string> kTypes = {"MeshFilter",  "MeshRenderer", "BoxCollider",     "NavSurface",
                                               "NavObstacle", "Animator",     "MaterialLibrary", "Model"};
  return kTypes.count(component.value("type", "")) > 0;
}

// Whether an object tree holds anything the generator does not write.
bool HoldsHandWiring(const Json& node) {
  if (node.contains("prefab")) return true;  // the generator places no templates
  if (auto comps = node.find("components"); comps != node.end())
    for (const Json& c : *comps)
      if (!Generated(c)) return true;
  if (auto kids = node.find("children"); kids != node.end())
    for (const Json& c : *kids)
      if (HoldsHandWiring(c)) return true;
  return false;
}

const Json* ChildNamed(const Json& node, const std::string& name) {
  auto kids = node.find("children");
  if (kids == node.end()) return nullptr;
  for (const Json& c : *kids)
    if (c.value("name", "") == name) return &c;
  return nullptr;
}

}  // namespace

std::vector<ContentFile> GeneratedFiles() {
  std::vector<ContentFile> files = {{"Prefabs/Park/ParkGrounds.json", ParkGrounds().ToJson()},
                                    {"Prefabs/Park/ParkWild.json", ParkWild().ToJson()}};
  for (auto& [path, controller] : RideControllers()) files.push_back({path + ".json", controller});
  return files;
}

// `fresh` must come straight from the generator: components are appended without looking for
// duplicates, so passing an already merged tree would double them.
Json KeepHandWiring(Json fresh, const Json& old) {
  // A generated value wins; the old one only fills a key the generator left out.
  for (const char* key : {"tag", "active"})
    if (old.contains(key) && !fresh.contains(key)) fresh[key] = old[key];
  if (auto comps = old.find("components"); comps != old.end()) {
    for (const Json& c : *comps) {
      if (Generated(c)) continue;
      if (!fresh.contains("components")) fresh["components"] = Json::array();
      fresh["components"].push_back(c);
    }
  }
  if (auto kids = old.find("children"); kids != old.end()) {
    for (const Json& oldChild : *kids) {
      const std::string name = oldChild.value("name", "");
      const Json* match = ChildNamed(fresh, name);
      if (!match) {  // an object added by hand stays; one the generator no longer makes goes
        if (HoldsHandWiring(oldChild)) fresh["children"].push_back(oldChild);
        continue;
      }
      // ChildNamed gives a const pointer, so the same first match is looked up again to be
      // replaced in place, which keeps the generated order.
      for (Json& c : fresh["children"])
        if (c.value("name", "") == name) {
          c = KeepHandWiring(std::move(c), oldChild);
          break;
        }
    }
  }
  return fresh;
}

std::string FileText(const Json& j) { return j.dump(1) + "\n"; }

}  // namespace parkgen
