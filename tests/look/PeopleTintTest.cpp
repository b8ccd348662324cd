// People in their own colours: the shipped people's models mark the clothes and the hair as tint
// slots, every look made from a passenger template wears colours from its palettes on every part,
// the same seed gives the same colours, and the looks of a crowd differ.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "bus/PeopleTint.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"

using namespace eng;

namespace {

// Drives the shipped people models and passenger templates through a live engine. The content
// folder is set before Engine::Init, and the cached models are cleared while the engine is still
// running, so each test loads them anew.
struct PeopleTints : ::testing::Test {
  void SetUp() override {
    Paths::SetContentDir(FF_CONTENT_DIR);
    Engine::Init();
  }
  void TearDown() override {
    Models::Clear();
    Engine::Shutdown();
  }
  // The pointers belong to components of the look, so the list is good only while that object
  // lives.
  static std::vector<MeshRenderer*> Renderers(GameObject* look) {
    std::vector<MeshRenderer*> out;
    look->GetComponentsInChildren(out, true);
    return out;
  }
};

// Each name completes two paths, such as Models/People/Worker and Prefabs/Passenger_Worker, so a
// new entry needs both a model and a template.
const char* const kTypes[] = {"Worker", "Granny", "Office", "Student", "Tourist"};

}  // namespace

TEST_F(PeopleTints, ThePeoplesModelsMarkTheirClothesAndHair) {
  for (const char* type : kTypes) {
    const ModelAsset* a = Models::Load(std::string("Models/People/") + type);
    ASSERT_NE(a, nullptr) << type;
    // Reduces a mesh to the distinct tint slots of its vertices. A set lets near and far meshes be
    // compared although their vertex counts differ.
    auto slotsOf = [](MeshId mesh) {
      std::set<int> slots;
      for (const MeshVertex& v : Mesh::Data(mesh).vertices) slots.insert(v.tint);
      return slots;
    };
    for (const char* part : {"Spine", "Head"}) {
      const ModelNode* n = a->Find(part);
      ASSERT_NE(n, nullptr);
      // Checked before the comparison below, which reads the far mesh through this id.
      ASSERT_NE(Mesh::Far(n->mesh).far, kNoMesh) << type << "#" << part << " has no far mesh";
      EXPECT_EQ(slotsOf(n->mesh), slotsOf(Mesh::Far(n->mesh).far)) << type << "#" << part << ": near and far differ";
    }
    EXPECT_TRUE(slotsOf(a->Find("Spine")->mesh).count(1)) << type << ": the top is not a tint slot";
    EXPECT_TRUE(slotsOf(a->Find("UpperLeg.L")->mesh).count(2)) << type << ": the trousers are not a tint slot";
    EXPECT_TRUE(slotsOf(a->Find("Head")->mesh).count(3)) << type << ": the hair or hat is not a tint slot";
    // Slot 0 has to appear beside slot 3: a head whose vertices were all in the hair slot would
    // pass the line above and fail here.
    EXPECT_TRUE(slotsOf(a->Find("Head")->mesh).count(0)) << type << ": the face took a tint";
  }
}

TEST_F(PeopleTints, EachLookWearsColoursFromItsPalettesTheSameForTheSameSeed) {
  for (const char* type : kTypes) {
    const GameObject* tpl = Templates::Load(std::string("Prefabs/Passenger_") + type);
    ASSERT_NE(tpl, nullptr) << type;
    // Equal colour lists collapse into one entry, so the size at the end is the number of
    // different looks among the twelve.
    std::set<std::vector<uint32_t>> looks;
    for (int i = 0; i < 12; ++i) {
      GameObject* look = Instantiate(tpl);
      PeopleTint* tint = look->GetComponent<PeopleTint>();
      ASSERT_NE(tint, nullptr) << type;
      const std::vector<MeshRenderer*> parts = Renderers(look);
      ASSERT_GE(parts.size(), 11u) << type;
      // Comparing with the first part is enough: if every part equals it, they all equal one
      // another.
      for (MeshRenderer* r : parts)
        EXPECT_EQ(r->tints(), parts[0]->tints()) << type << ": the parts of one look wear different colours";
      const auto& t = parts[0]->tints();
      looks.insert({t.begin(), t.end()});
      GameObject* twin = Instantiate(tpl);
      // The twin is a separate instance, so equal colours here must come from the seed and not
      // from shared state.
      twin->GetComponent<PeopleTint>()->Apply(tint->seed());
      EXPECT_EQ(Renderers(twin)[0]->tints(), t) << type << ": the same seed gave other colours";
      // The top byte of a colour must be full: 0xff3366cc shifted by 24 leaves 0xff, while a slot
      // left at 0 leaves 0 and fails.
      for (uint32_t c : t) EXPECT_EQ(c >> 24, 0xffu) << type << ": a slot without a colour";
    }
    // Up to eight of the twelve may repeat an earlier look before this fails.
    EXPECT_GE(looks.size(), 4u) << type << ": a dozen people in few looks";
  }
}
