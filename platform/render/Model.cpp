/*
 * Loads models by resource path, keeps them, and builds a model's node tree as child objects under
 * a Model component. Awake calls Build, which gets the asset from Models::Load and gives each node
 * with a mesh a MeshFilter and a MeshRenderer. A MeshRef in content takes the same Load, so both
 * share one kept asset. Pointers into an asset hold until Clear or Release drops it.
 */
#include "platform/render/Model.h"

#include <map>
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(Model, "Model");

namespace {
// Kept models by resource path; a path that failed keeps its null, so the error is logged once.
std::map<std::string, std::unique_ptr<ModelAsset>, std::less<>>& Kept() {
  static std::map<std::string, std::unique_ptr<ModelAsset>, std::less<>> kept;
  return kept;
}
}  // namespace

const ModelNode* ModelAsset::Find(const std::string& name) const {
  for (const ModelNode& n : nodes)
    if (n.name == name) return &n;
  return nullptr;
}

const ModelAsset* Models::Load(const std::string& resourcePath) {
  auto it = Kept().find(resourcePath);
  // A kept null is returned too, so a failed path is not tried again until it is cleared or
  // released.
  if (it != Kept().end()) return it->second.get();
  std::unique_ptr<ModelAsset> asset;
  const std::filesystem::path file = Resources::Find(resourcePath);
  std::string error;
  if (file.empty()) {
    Log::Error("model: '{}' is missing (no {}.glb under the resources)", resourcePath, resourcePath);
  } else if (auto a = std::make_unique<ModelAsset>(); !Read(file, resourcePath, *a, error)) {
    Log::Error("model: '{}' ({}) cannot be read: {}", resourcePath, file.string(), error);
  } else {
    asset = std::move(a);
  }
  return Kept().emplace(resourcePath, std::move(asset)).first->second.get();
}

// Forgets failures as well, so the next Load of any path reads its file again.
void Models::Clear() { Kept().clear(); }

void Models::Release(const std::string& resourcePath) {
  auto it = Kept().find(resourcePath);
  if (it == Kept().end()) return;
  if (const ModelAsset* a = it->second.get())
    for (const ModelNode& n : a->nodes) {
      if (n.mesh == kNoMesh) continue;
      // The far mesh goes first: releasing n.mesh forgets its link, and Far could no longer name
      // it.
      if (const MeshLod far = Mesh::Far(n.mesh); far.far != kNoMesh) Mesh::Release(far.far);
      Mesh::Release(n.mesh);
    }
  // Comes last because the nodes walked above belong to this entry.
  Kept().erase(it);
}

void FieldTraits<MeshRef>::Load(MeshRef& v, const Json& j, LoadContext& c) {
  if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
    v = {};
    return;
  }
  if (!j.is_string()) c.Fail("expected a model mesh like \"Models/BusCity#Body\"");
  const std::string s = j.get<std::string>();
  // "Models/BusCity#Body" splits at 14 into "Models/BusCity" and "Body". The first '#' counts, so
  // a node's name may hold another but the path may not.
  const size_t hash = s.find('#');
  if (hash == std::string::npos) c.Fail("expected a model mesh like \"Models/BusCity#Body\"");
  const ModelAsset* model = Models::Load(s.substr(0, hash));
  if (!model) c.Fail("model '" + s.substr(0, hash) + "' cannot be loaded");
  const ModelNode* node = model->Find(s.substr(hash + 1));
  if (!node || node->mesh == ~MeshId(0))
    c.Fail("model '" + s.substr(0, hash) + "' has no mesh node '" + s.substr(hash + 1) + "'");
  v = {node->mesh, s};
}

void Model::Awake() {
  // The flag keeps Awake from building again after Build has run.
  if (!_built && !_path.empty()) Build();
}

namespace {
// Looks at direct children only and takes the first match.
Transform* ChildNamed(Transform* parent, const std::string& name) {
  for (Transform* c : parent->children())
    if (c->gameObject()->name == name) return c;
  return nullptr;
}

void Placeholder(GameObject* owner) {
  // A second Build finds the first placeholder and adds no other.
  if (ChildNamed(owner->transform(), "Placeholder")) return;
  GameObject* g = GameObject::Create("Placeholder", owner->transform());
  // Half the box's height, so it stands on the owner's origin.
  g->transform()->SetLocalPosition({0, 0.5f, 0});
  g->AddComponent<MeshFilter>()->SetMesh(PrimitiveType::Box);
  g->AddComponent<MeshRenderer>()->SetColorOverride({1, 0, 1, 1});
}
}  // namespace

void Model::Build() {
  _built = true;
  const ModelAsset* asset = Models::Load(_path);
  if (!asset) {
    Placeholder(gameObject());
    return;
  }
  std::vector<Transform*> made(asset->nodes.size(), nullptr);
  for (size_t i = 0; i < asset->nodes.size(); ++i) {
    const ModelNode& n = asset->nodes[i];
    // Reads the parent's entry in made, so a parent has to come before its children in nodes; a
    // negative parent means the Model's own object.
    Transform* parent = n.parent >= 0 ? made[size_t(n.parent)] : transform();
    // A child already there by that name is used and keeps its own position, rotation and scale,
    // so content can place parts itself. Siblings therefore need distinct names.
    Transform* t = ChildNamed(parent, n.name);
    if (!t) {
      t = GameObject::Create(n.name, parent)->transform();
      t->SetLocalPosition(n.position);
      t->SetLocalRotation(n.rotation);
      t->SetLocalScale(n.scale);
    }
    made[i] = t;
    if (n.mesh == ~MeshId(0)) continue;
    GameObject* g = t->gameObject();
    MeshFilter* f = g->GetComponent<MeshFilter>();
    if (!f) f = g->AddComponent<MeshFilter>();
    if (f->meshId() != n.mesh) f->SetMesh(n.mesh, _path + "#" + n.name);
    // A renderer already present keeps its material. For a new one, the component's _material,
    // when set, replaces the material of every node.
    if (!g->GetComponent<MeshRenderer>())
      g->AddComponent<MeshRenderer>()->SetSharedMaterial(_material.empty() ? n.material : _material);
  }
}

}  // namespace eng
