#pragma once
// Every model the game ships, by resource path, built from code so that `modelgen` writes the
// same files every time.
#include <string>
#include <utility>
#include <vector>

#include "app/modelgen/MeshKit.h"
#include "platform/render/Model.h"

namespace modelgen {

using eng::ModelDraft;

struct Entry {
  std::string path;  // "Models/Buses/CityBus"
  ModelDraft draft;
};
using Catalogue = std::vector<Entry>;

// Builds a draft node by node; parents come first.
struct DraftBuilder {
  ModelDraft draft;
  int Node(std::string name, int parent, Vec3 position, eng::MeshData mesh, std::string material) {
    ModelDraft::Node n;
    n.name = std::move(name);
    n.parent = parent;
    n.position = position;
    n.mesh = std::move(mesh);
    n.material = material.empty() ? "Default" : std::move(material);
    draft.nodes.push_back(std::move(n));
    return static_cast<int>(draft.nodes.size() - 1);
  }
  // A simpler mesh for node `of`, drawn in its place while it is small on screen: the node's
  // sibling "<name>_LOD1".
  void Far(int of, eng::MeshData mesh) {
    const ModelDraft::Node& n = draft.nodes[size_t(of)];
    std::string name = n.name + "_LOD1", material = n.material;
    Node(std::move(name), n.parent, n.position, std::move(mesh), std::move(material));
  }
};

// A model of one still part: a single "Body" node drawn with `material`.
inline ModelDraft SingleBody(eng::MeshData mesh, std::string material) {
  DraftBuilder d;
  d.Node("Body", -1, Vec3(0), std::move(mesh), std::move(material));
  return d.draft;
}
// The same with a far mesh for the body ("Body_LOD1").
inline ModelDraft SingleBody(eng::MeshData mesh, std::string material, eng::MeshData far) {
  DraftBuilder d;
  d.Far(d.Node("Body", -1, Vec3(0), std::move(mesh), std::move(material)), std::move(far));
  return d.draft;
}

void AddVehicles(Catalogue& c);
void AddPlaces(Catalogue& c);
void AddScenery(Catalogue& c);
void AddPeople(Catalogue& c);
void AddRides(Catalogue& c);
void AddPark(Catalogue& c);
void AddDecor(Catalogue& c);
Catalogue All();
// Writes every model under `resourcesDir` (content/Resources); false and a message on a failure.
bool WriteAll(const std::string& resourcesDir, std::string& error);

}  // namespace modelgen
