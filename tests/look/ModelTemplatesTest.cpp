// Templates drawn by a model: the children a template names stand where the model's nodes stand,
// every part a template's animator moves is a node of its model with something to show, the
// people carry every bone the animator and the ragdoll work on, and the people, the rides and the
// park's decor keep to their triangle budgets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/anim/AnimClips.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Model.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

struct ModelTemplates : ::testing::Test {
  void SetUp() override {
    Paths::SetContentDir(FF_CONTENT_DIR);
    Engine::Init();
  }
  void TearDown() override {
    Models::Clear();
    Engine::Shutdown();
  }
};

Json ReadJson(const fs::path& file) {
  std::ifstream in(file);
  return Json::parse(in);
}

// An absent or malformed vector reads as zero, so a template child that gives no position is
// compared as standing at its parent's origin.
Vec3 V(const Json& node, const char* key) {
  auto it = node.find(key);
  if (it == node.end() || !it->is_array() || it->size() != 3) return Vec3(0);
  return {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
}

// Looks at direct children only; a parent of -1 searches the model's root nodes. Returns -1 when
// there is no such child.
int ChildNode(const ModelAsset& a, int parent, const std::string& name) {
  for (size_t i = 0; i < a.nodes.size(); ++i)
    if (a.nodes[i].parent == parent && a.nodes[i].name == name) return int(i);
  return -1;
}

// A node without a mesh still counts when something below it has one, as with a hinge that carries
// a door. The node must be a valid index.
bool ShowsSomething(const ModelAsset& a, int node) {
  if (a.nodes[size_t(node)].mesh != ~MeshId(0)) return true;
  for (size_t i = 0; i < a.nodes.size(); ++i)
    if (a.nodes[i].parent == node && ShowsSomething(a, int(i))) return true;
  return false;
}

// The template's children that the model also has must stand where the model puts them: the
// template's place wins, so a difference would move a mesh off its joint or seat.
void ExpectSamePlaces(const Json& t, const ModelAsset& a, int node, const std::string& where) {
  for (const Json& c : t.value("children", Json::array())) {
    const std::string name = c.value("name", "");
    const int m = ChildNode(a, node, name);
    // A child the model lacks is the template's own addition; it is skipped together with what
    // hangs below it.
    if (m < 0) continue;
    const ModelNode& n = a.nodes[size_t(m)];
    EXPECT_LT(glm::length(V(c, "position") - n.position), 2e-3f)
        << where << "/" << name << " stands off " << a.path << "'s node";
    if (c.contains("rotation") && c["rotation"].size() == 3) {
      // A quaternion and its negative are the same rotation, hence the absolute value. The dot
      // product is the cosine of half the angle between the two, so 0.9999 allows about 1.6
      // degrees.
      EXPECT_GT(std::fabs(glm::dot(Euler(V(c, "rotation")), n.rotation)), 0.9999f)
          << where << "/" << name << " is turned off the model's node";
    }
    ExpectSamePlaces(c, a, m, where + "/" + name);
  }
}

// Names of the parts a controller file moves.
std::set<std::string> Props(const Json& controller) {
  std::set<std::string> out;
  auto states = [&](const Json& list) {
    for (const Json& s : list) {
      // A state may name one part, a list of parts or both; the set keeps a part that several
      // states move from being checked repeatedly.
      if (s.contains("prop")) out.insert(s["prop"].get<std::string>());
      for (const Json& p : s.value("props", Json::array())) out.insert(p.get<std::string>());
    }
  };
  states(controller.value("states", Json::array()));
  for (const Json& l : controller.value("layers", Json::array())) states(l.value("states", Json::array()));
  return out;
}

void ExpectAnimatedPartsInModel(const Json& t, const ModelAsset& a, const std::string& where) {
  for (const Json& comp : t.value("components", Json::array())) {
    if (comp.value("type", "") != "Animator" || comp.value("controller", "").empty()) continue;
    const fs::path file = Paths::ResourcesDir() / (comp["controller"].get<std::string>() + ".json");
    // A failed ASSERT leaves this function only; the callers go on with the rest of the templates.
    ASSERT_TRUE(fs::exists(file)) << where << ": no controller " << file;
    for (const std::string& prop : Props(ReadJson(file))) {
      int found = -1;
      // Parts are sought by name anywhere in the model, whatever their parent, and the first match
      // is taken.
      for (size_t i = 0; i < a.nodes.size() && found < 0; ++i)
        if (a.nodes[i].name == prop) found = int(i);
      EXPECT_GE(found, 0) << where << " animates '" << prop << "', which " << a.path << " lacks";
      if (found >= 0) {
        EXPECT_TRUE(ShowsSomething(a, found))
            << where << " animates '" << prop << "', which shows nothing in " << a.path;
      }
    }
  }
  for (const Json& c : t.value("children", Json::array()))
    ExpectAnimatedPartsInModel(c, a, where + "/" + c.value("name", ""));
}

// Walks the template and checks each object that has a Model component against that model. The
// walk goes on below such an object, so a nested one is checked against its own model too.
void CheckModelObjects(const Json& t, const std::string& where, int& checked) {
  for (const Json& comp : t.value("components", Json::array())) {
    if (comp.value("type", "") != "Model") continue;
    const ModelAsset* a = Models::Load(comp.value("_path", ""));
    ASSERT_NE(a, nullptr) << where;
    // The object with the component stands for the model as a whole, so its children are matched
    // with the model's root nodes, which have parent -1.
    ExpectSamePlaces(t, *a, -1, where);
    ExpectAnimatedPartsInModel(t, *a, where);
    ++checked;
  }
  for (const Json& c : t.value("children", Json::array()))
    CheckModelObjects(c, where + "/" + c.value("name", ""), checked);
}

// With `far`, each node's far mesh where it has one.
size_t Triangles(const ModelAsset& a, bool far = false) {
  size_t n = 0;
  for (const ModelNode& node : a.nodes) {
    if (node.mesh == kNoMesh) continue;
    // A node without a far mesh is still drawn with its own from afar, so it counts in full there.
    const MeshId drawn = far && Mesh::Far(node.mesh).far != kNoMesh ? Mesh::Far(node.mesh).far : node.mesh;
    n += Mesh::Data(drawn).indices.size() / 3;
  }
  return n;
}

}  // namespace

TEST_F(ModelTemplates, TemplatesNameOnlyNodesTheirModelsHaveAndStandWhereTheModelsPutThem) {
  int checked = 0;
  for (const auto& e : fs::recursive_directory_iterator(Paths::ResourcesDir() / "Prefabs")) {
    if (e.path().extension() != ".json") continue;
    const Json t = ReadJson(e.path());
    CheckModelObjects(t, fs::relative(e.path(), Paths::ResourcesDir()).string(), checked);
  }
  // Guards against a pass in which no template was found to use a model.
  EXPECT_GE(checked, 10) << "the templates draw nothing with models";
}

TEST_F(ModelTemplates, PeopleCarryEveryBoneTheAnimatorAndTheRagdollMove) {
  for (const auto& e : fs::directory_iterator(Paths::ResourcesDir() / "Models" / "People")) {
    const std::string path = "Models/People/" + e.path().stem().string();
    const ModelAsset* a = Models::Load(path);
    ASSERT_NE(a, nullptr) << path;
    // The loop stops before Bone::Prop, so a person need not have a node for that one.
    for (int b = 0; b < int(Bone::Prop); ++b)
      EXPECT_NE(a->Find(BoneName(Bone(b))), nullptr) << path << " lacks " << BoneName(Bone(b));
    for (int b = 0; b < Ragdoll::kBoneCount; ++b) {
      const ModelNode* n = a->Find(Ragdoll::BoneName(Ragdoll::Bone(b)));
      ASSERT_NE(n, nullptr) << path << " lacks " << Ragdoll::BoneName(Ragdoll::Bone(b));
      // The animator's bones may be bare joints, but each of the ragdoll's must also have a mesh
      // on the node itself; one on a child isn't enough.
      EXPECT_NE(n->mesh, ~MeshId(0)) << path << ": the ragdoll's " << n->name << " has no body part to throw";
    }
  }
}

TEST_F(ModelTemplates, PeopleRidesAndDecorKeepToTheirTriangleBudgets) {
  const struct {
    const char* folder;
    size_t most, mostFar;
  } budgets[] = {{"People", 300, 230}, {"Rides", 3000, 3000}, {"Decor", 700, 700}};
  for (const auto& b : budgets) {
    int models = 0;
    for (const auto& e : fs::directory_iterator(Paths::ResourcesDir() / "Models" / b.folder)) {
      const std::string path = std::string("Models/") + b.folder + "/" + e.path().stem().string();
      const ModelAsset* a = Models::Load(path);
      ASSERT_NE(a, nullptr) << path;
      EXPECT_LE(Triangles(*a), b.most) << path;
      EXPECT_LE(Triangles(*a, true), b.mostFar) << path << " seen from afar";
      ++models;
    }
    EXPECT_GT(models, 0) << b.folder;
  }
}
