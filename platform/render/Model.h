#pragma once
// Models: glTF 2.0 binaries (.glb) under content/Resources, read with their node tree kept, so a
// template can reach a model's door, wheels or seats by name. Vertex colours and a base colour
// texture are read; every mesh of a node becomes one mesh (its first primitive's material names
// the shared material it draws with). glTF is right-handed with +Z the model's front: +X is
// mirrored into this engine's left-handed space, so the front stays +Z.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Mesh.h"

namespace eng {

struct ModelNode {
  std::string name;
  int parent = -1;  // index in ModelAsset::nodes, -1 for a root
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  MeshId mesh = ~MeshId(0);  // none: an empty node
  std::string material;      // shared material the mesh draws with
};

struct ModelAsset {
  std::string path;              // resource path, "Models/BusCity"
  std::vector<ModelNode> nodes;  // parents before their children
  const ModelNode* Find(const std::string& name) const;
};

// A model as a tool writes it: the same tree with each node's mesh data inline.
struct ModelDraft {
  struct Node {
    std::string name;
    int parent = -1;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    MeshData mesh;  // empty: no mesh
    std::string material = "Default";
  };
  std::vector<Node> nodes;  // parents before their children
  // Without normals the file is smaller; a reader makes them from the faces (flat).
  bool normals = true;
  // Base-colour textures by material name (RGBA8, top row first), kept in the file as PNG; the
  // meshes of a textured material carry their texture coordinates.
  struct Texture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
  };
  std::map<std::string, Texture> textures;
};

namespace Models {
// The model at a resource path ("Models/BusCity" → content/Resources/Models/BusCity.glb), read on
// first use and kept. A missing or broken file is logged as an error naming it, and gives null.
const ModelAsset* Load(const std::string& resourcePath);
// Reads a .glb file itself (not kept); `error` says why when it gives false.
bool Read(const std::filesystem::path& file, const std::string& name, ModelAsset& out, std::string& error);
// Writes a draft as a .glb; false with `error` when the file cannot be written.
bool Write(const ModelDraft& draft, const std::filesystem::path& file, std::string& error);
// Forgets the kept models (their meshes stay registered).
void Clear();
// Forgets one kept model and releases its meshes, far meshes included: for a model only one part
// of the game uses (a level's road), once that part is gone. Objects still showing it show nothing
// of it; a later Load reads the file again.
void Release(const std::string& resourcePath);
}  // namespace Models

// Builds its model's node tree under its object when it wakes: a node whose name matches a child
// already there (a template's "DoorHinge" or "WheelFL") takes that child, which keeps its own
// place, and gets the node's mesh; other nodes become new children at the node's place. Running
// again (on a copy of an object already built) only finds what is there. A model that cannot be
// loaded leaves a magenta placeholder box, so the game goes on and the gap shows.
class Model : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_path", &Model::_path).Add("_material", &Model::_material);
  }
  void Awake() override;
  const std::string& path() const { return _path; }
  void SetPath(std::string path) { _path = std::move(path); }
  // Builds now (Awake does it once).
  void Build();

 private:
  std::string _path;
  std::string _material;  // when set, every node draws with this shared material
  bool _built = false;
};

}  // namespace eng
