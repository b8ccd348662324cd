// Models as .glb files: every shipped one loads, what modelgen writes is what is committed, a
// written model reads back the same (places, names, colours, facing), a model fills a template's
// named children, a textured material brings its picture, and a missing or broken file is an error
// naming it with a placeholder instead.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "app/modelgen/Catalogue.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/detail/DrawList2D.h"

namespace fs = std::filesystem;
using namespace eng;

namespace {

struct ModelLoad : ::testing::Test {
  // The process id keeps test processes that run at the same time out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("ff_gltf_" + std::to_string(::getpid()));
  void SetUp() override {
    // Set anew for each test, because the test of broken models points the content folder at its
    // own directory.
    Paths::SetContentDir(FF_CONTENT_DIR);
    Engine::Init();
    fs::create_directories(dir);
  }
  void TearDown() override {
    Models::Clear();
    Engine::Shutdown();
    fs::remove_all(dir);
  }
  // Opened as binary so that no byte is translated on the way in. A file that can't be opened
  // gives an empty string, so two absent files would compare equal; callers check that the file
  // exists first.
  static std::string Bytes(const fs::path& f) {
    std::ifstream in(f, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
};

// Every triangle faces the way its vertices' normals point, as the renderer's culling expects.
void ExpectFacesOutward(const MeshData& m, const std::string& what) {
  size_t wrong = 0;
  // Written as t + 2 < size rather than t < size - 2, which would wrap round for an empty index
  // list. An incomplete triangle at the end is ignored.
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const MeshVertex &a = m.vertices[m.indices[t]], &b = m.vertices[m.indices[t + 1]],
                     &c = m.vertices[m.indices[t + 2]];
    const Vec3 face = glm::cross(b.position - a.position, c.position - a.position);
    // The cross product gives the side the winding faces, and the sum of the three normals the
    // side it should face. For corners (0,0,0), (1,0,0), (0,1,0) the face is (0,0,1); with normals
    // of (0,0,1) the dot product is 3, and swapping two corners makes it -3, which counts as
    // wrong. Triangles with almost no area have no usable direction and are skipped.
    if (glm::length(face) > 1e-8f && glm::dot(face, a.normal + b.normal + c.normal) < 0) ++wrong;
  }
  EXPECT_EQ(wrong, 0u) << what << ": triangles facing inward";
}

}  // namespace

TEST_F(ModelLoad, EveryShippedModelLoadsWithMeshesFacingOutward) {
  int count = 0;
  for (const auto& e : fs::recursive_directory_iterator(Paths::ResourcesDir() / "Models")) {
    if (e.path().extension() != ".glb") continue;
    ++count;
    // Models are loaded by their path below the resources folder without the extension, such as
    // Models/Buses/Minibus.
    const std::string name = fs::relative(e.path(), Paths::ResourcesDir()).replace_extension().string();
    const ModelAsset* a = Models::Load(name);
    ASSERT_NE(a, nullptr) << name;
    // Summed over the whole model, because single nodes may rightly have no mesh and serve as
    // joints or groups.
    size_t vertices = 0;
    for (const ModelNode& n : a->nodes)
      if (n.mesh != ~MeshId(0)) {
        vertices += Mesh::Data(n.mesh).vertices.size();
        ExpectFacesOutward(Mesh::Data(n.mesh), name + "#" + n.name);
        if (const MeshId far = Mesh::Far(n.mesh).far; far != kNoMesh)
          ExpectFacesOutward(Mesh::Data(far), name + "#" + n.name + "_LOD1");
      }
    EXPECT_GT(vertices, 0u) << name << " has no mesh";
  }
  // With few or no files found, the loop above would pass without having checked much.
  EXPECT_GE(count, 30) << "the models are not under content/Resources/Models";
}

TEST_F(ModelLoad, ModelgenWritesExactlyTheCommittedFiles) {
  std::string error;
  ASSERT_TRUE(modelgen::WriteAll(dir.string(), error)) << error;
  // The walk goes over modelgen's own entries, so a shipped model that has no entry is not
  // compared here.
  for (const modelgen::Entry& e : modelgen::All()) {
    const fs::path fresh = dir / (e.path + ".glb"), shipped = Paths::ResourcesDir() / (e.path + ".glb");
    ASSERT_TRUE(fs::exists(shipped)) << e.path << " is not committed: run modelgen";
    // The comparison is byte for byte, so modelgen's output has to be the same on each run;
    // anything that varies between runs would fail here.
    EXPECT_EQ(Bytes(fresh), Bytes(shipped)) << e.path << " differs from what modelgen writes: run modelgen";
  }
}

TEST_F(ModelLoad, AWrittenModelReadsBackWithItsTreeColoursAndFacing) {
  ModelDraft d;
  modelgen::MeshKit k;
  k.Box(Vec3(0), Vec3(1), modelgen::Hex("#ff8000"));
  // The second field is the parent's index in the list, with -1 for a root, so Door below hangs
  // from node 0.
  d.nodes.push_back({"Root", -1, {2, 0, 0}, Euler(0, 90, 0), Vec3(1), k.mesh, "Paint"});
  // Door has an empty mesh, a scale that differs by axis and a negative z, so that a lost scale or
  // a flipped sign shows up.
  d.nodes.push_back({"Door", 0, {1.5f, 1, -0.5f}, Quat(1, 0, 0, 0), {1, 2, 1}, {}, "Default"});
  std::string error;
  ASSERT_TRUE(Models::Write(d, dir / "m.glb", error)) << error;
  ModelAsset a;
  ASSERT_TRUE(Models::Read(dir / "m.glb", "m", a, error)) << error;
  ASSERT_EQ(a.nodes.size(), 2u);
  EXPECT_EQ(a.nodes[0].name, "Root");
  EXPECT_EQ(a.nodes[0].material, "Paint");
  EXPECT_NEAR(a.nodes[0].position.x, 2, 1e-5f) << "right stays right";
  // Turning forward by 90 degrees about the vertical axis must give +x; a rotation mirrored on one
  // side, in writing or in reading, would give -1.
  const Vec3 fwd = a.nodes[0].rotation * kForward;
  EXPECT_NEAR(fwd.x, 1, 1e-4f) << "a quarter turn to the right stays one";
  EXPECT_EQ(a.nodes[1].parent, 0);
  EXPECT_NEAR(a.nodes[1].position.z, -0.5f, 1e-5f);
  EXPECT_NEAR(a.nodes[1].scale.y, 2, 1e-5f);
  // An empty mesh must come back as no mesh at all, not as a mesh without vertices.
  EXPECT_EQ(a.nodes[1].mesh, ~MeshId(0));
  const MeshData& m = Mesh::Data(a.nodes[0].mesh);
  ASSERT_EQ(m.vertices.size(), k.mesh.vertices.size());
  EXPECT_EQ(m.vertices[0].color, modelgen::Hex("#ff8000"));
  // Comparing a vertex by its index also requires that the file keeps the order of the vertices.
  EXPECT_NEAR(m.vertices[5].position.x, k.mesh.vertices[5].position.x, 1e-5f);
  ExpectFacesOutward(m, "box");
}

// A textured material's picture and its meshes' texture coordinates come back from the file, and
// the picture goes onto the shared material of that name.
TEST_F(ModelLoad, ATexturedMaterialReadsBackWithItsPictureAndCoordinates) {
  ModelDraft d;
  modelgen::MeshKit k;
  k.Box(Vec3(0), Vec3(1), modelgen::Hex("#ffffff"));
  // Gives neighbouring vertices different coordinates; vertex 7, for example, gets (1, 0.5).
  // Multiples of 0.25 are exact in floating point, which allows the exact comparison further down.
  for (size_t i = 0; i < k.mesh.vertices.size(); ++i) k.mesh.vertices[i].uv = Vec2(float(i % 2), 0.25f * float(i % 5));
  d.nodes.push_back({"Sign", -1, Vec3(0), Quat(1, 0, 0, 0), Vec3(1), k.mesh, "SignPicture"});
  // Two by two pixels of four bytes each: red, green, blue and a white one with alpha 128, so that
  // swapped channels, swapped rows and lost transparency would all change the bytes.
  const std::vector<uint8_t> picture = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
  d.textures["SignPicture"] = {2, 2, picture};
  std::string error;
  ASSERT_TRUE(Models::Write(d, dir / "sign.glb", error)) << error;
  ModelAsset a;
  ASSERT_TRUE(Models::Read(dir / "sign.glb", "sign", a, error)) << error;
  ASSERT_EQ(a.nodes.size(), 1u);
  const MeshData& m = Mesh::Data(a.nodes[0].mesh);
  ASSERT_EQ(m.vertices.size(), k.mesh.vertices.size());
  for (size_t i = 0; i < m.vertices.size(); ++i) EXPECT_EQ(m.vertices[i].uv, k.mesh.vertices[i].uv) << "vertex " << i;
  const Image texture = Material::Get("SignPicture")->texture;
  ASSERT_TRUE(texture) << "the material has no texture";
  EXPECT_EQ(texture.width, 2);
  EXPECT_EQ(texture.height, 2);
  // The material holds just a handle with the size; the pixels are looked up in the image store by
  // its id.
  const detail::ImageRecord* record = detail::ImageStore::Get().Find(texture.id);
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->pixels, picture) << "the picture came back changed";
}

// "Head_LOD1" beside "Head" is the far mesh of Head's mesh and no node of its own, its children
// neither; a far node without a namesake is dropped.
TEST_F(ModelLoad, AFarNodeBecomesItsNamesakesFarMesh) {
  modelgen::DraftBuilder d;
  modelgen::MeshKit near, far, stray;
  near.Ball(Vec3(0), Vec3(0.2f), 8, 5, modelgen::Hex("#f0c0a0"));
  // Built with coarser divisions than the near ball, so the index count below tells which of the
  // two meshes came back as the far one.
  far.Ball(Vec3(0), Vec3(0.2f), 6, 4, modelgen::Hex("#f0c0a0"));
  stray.Box(Vec3(0), Vec3(1), modelgen::Hex("#ffffff"));
  const int body = d.Node("Body", -1, Vec3(0), {}, "");
  d.Far(d.Node("Head", body, {0, 1.5f, 0}, near.mesh, "Person"), far.mesh);
  d.Node("Eye", int(d.draft.nodes.size()) - 1, Vec3(0), stray.mesh, "Person");  // a child of Head_LOD1
  d.Node("Hat_LOD1", body, Vec3(0), stray.mesh, "Person");
  std::string error;
  ASSERT_TRUE(Models::Write(d.draft, dir / "p.glb", error)) << error;
  ModelAsset a;
  ASSERT_TRUE(Models::Read(dir / "p.glb", "p", a, error)) << error;
  // Five nodes go into the file: Body, Head, Head_LOD1, Eye and Hat_LOD1. Body and Head remain,
  // since Eye goes with its parent and Hat_LOD1 has no Hat beside it.
  ASSERT_EQ(a.nodes.size(), 2u);
  EXPECT_EQ(a.nodes[1].name, "Head");
  const MeshLod lod = Mesh::Far(a.nodes[1].mesh);
  ASSERT_NE(lod.far, kNoMesh);
  EXPECT_EQ(Mesh::Data(lod.far).indices.size(), far.mesh.indices.size());
  EXPECT_FLOAT_EQ(lod.screenHeight, Mesh::kFarScreenHeight);
}

TEST_F(ModelLoad, AModelFillsATemplatesNamedChildrenAndACopyBuildsNothingTwice) {
  GameObject* bus = GameObject::Create("Bus");
  // This child exists before the build and bears the name of a model node, so Build has to reuse
  // it and hang the model's Door below it.
  GameObject* hinge = GameObject::Create("DoorHinge", bus->transform());
  hinge->transform()->SetLocalPosition({1.5f, 0.5f, 3.2f});
  auto* model = bus->AddComponent<Model>();
  model->SetPath("Models/Buses/Minibus");
  model->Build();
  EXPECT_EQ(hinge->transform()->localPosition(), Vec3(1.5f, 0.5f, 3.2f)) << "the template's place wins";
  Transform* door = bus->transform()->Find("DoorHinge/Door");
  ASSERT_NE(door, nullptr);
  ASSERT_NE(door->gameObject()->GetComponent<MeshFilter>(), nullptr);
  // Ids below PrimitiveType::Count belong to the built-in shapes, so this shows that the door
  // draws a mesh of its own.
  EXPECT_GE(door->gameObject()->GetComponent<MeshFilter>()->meshId(), MeshId(PrimitiveType::Count));
  ASSERT_NE(bus->transform()->Find("WheelFL"), nullptr);
  const size_t children = bus->transform()->children().size();
  // The copy takes over the children already built as well as the Model component; building again
  // would double the children or the door under the hinge.
  GameObject* copy = Instantiate(bus);
  EXPECT_EQ(copy->transform()->children().size(), children);
  EXPECT_EQ(copy->transform()->Find("DoorHinge")->children().size(), 1u);
}

TEST_F(ModelLoad, AMissingOrBrokenModelIsANamedErrorAndLeavesAPlaceholder) {
  Paths::SetContentDir(dir);  // a content folder of its own, with one broken model
  fs::create_directories(dir / "Resources" / "Models");
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // model is loaded.
  std::ofstream(dir / "Resources" / "Models" / "Broken.glb") << "glTF but not really";
  struct Case {
    // The expected text for the broken file stops at the bracket, leaving the reader's reason for
    // the failure open.
    std::string path, expect;
  } cases[] = {{"Models/NoSuchBus", "'Models/NoSuchBus' is missing"}, {"Models/Broken", "'Models/Broken' ("}};
  for (const Case& c : cases) {
    // A fresh capture for each case, so the count of exactly one error doesn't include the case
    // before.
    LogCapture log;
    GameObject* g = GameObject::Create("Thing");
    auto* model = g->AddComponent<Model>();
    model->SetPath(c.path);
    model->Build();
    EXPECT_TRUE(log.Contains(c.expect)) << c.path;
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << c.path;
    Transform* p = g->transform()->Find("Placeholder");
    ASSERT_NE(p, nullptr) << c.path;
    EXPECT_NE(p->gameObject()->GetComponent<MeshRenderer>(), nullptr);
    EXPECT_EQ(Models::Load(c.path), nullptr);
  }
}
