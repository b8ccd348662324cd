// A bus level's own template and road model are let go once another level replaces it, on the
// CPU and in the renderer, so that playing level after level does not keep every one of them.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/render/Display.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct LevelRelease : DrawnGameSceneTest {
  void SetUp() override { OpenSave("levelrelease", 5); }

  // Draws a frame of level `lv`, just built.
  static void Build(int lv) {
    Start(lv);
    eng::Engine::Tick();
  }
  // Level templates kept, by their top object's name ("Level_02").
  static int LevelTemplates() {
    int n = 0;
    for (const eng::GameObject* g : eng::World::Get().objects)
      if (g->isTemplate() && !g->transform()->parent() && g->name.starts_with("Level_")) ++n;
    return n;
  }
  static bool HasLevelTemplate(const std::string& name) {
    for (const eng::GameObject* g : eng::World::Get().objects)
      if (g->isTemplate() && !g->transform()->parent() && g->name == name) return true;
    return false;
  }
  // The meshes of the road of the level now built.
  static std::set<eng::MeshId> RoadMeshes() {
    std::set<eng::MeshId> ids;
    eng::Transform* road = BusGameManager::inst->objLv()->transform()->Find("Road");
    if (!road) return ids;
    std::vector<eng::Transform*> todo{road};
    while (!todo.empty()) {
      eng::Transform* t = todo.back();
      todo.pop_back();
      if (const auto* f = t->gameObject()->GetComponent<eng::MeshFilter>()) ids.insert(f->meshId());
      for (eng::Transform* c : t->children()) todo.push_back(c);
    }
    return ids;
  }
  static size_t Holding(const std::set<eng::MeshId>& ids) {
    size_t n = 0;
    for (eng::MeshId id : ids) n += eng::Mesh::Data(id).indices.empty() ? 0 : 1;
    return n;
  }
};

}  // namespace

TEST_F(LevelRelease, OnlyTheLevelBuiltKeepsItsTemplateAndRoadOnTheCpuAndTheGpu) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  ASSERT_TRUE(BusGameManager::inst);

  Build(2);
  const std::set<eng::MeshId> road2 = RoadMeshes();
  ASSERT_FALSE(road2.empty()) << "level 2 has no road model";
  // Played again, a level keeps its template and road: nothing is read twice.
  Build(2);
  EXPECT_EQ(RoadMeshes(), road2);

  std::set<eng::MeshId> roads = road2;  // of every level built so far
  for (int lv : {3, 4, 5}) {
    SCOPED_TRACE("level " + std::to_string(lv));
    Build(lv);
    const std::set<eng::MeshId> road = RoadMeshes();
    roads.insert(road.begin(), road.end());
    EXPECT_EQ(Holding(roads), road.size()) << "the roads of the levels replaced are still held";
    EXPECT_EQ(LevelTemplates(), 1);
    EXPECT_TRUE(HasLevelTemplate(BusGameManager::inst->objLv()->name));
    EXPECT_EQ(eng::Display::stats().meshesOnGpu, int(eng::Mesh::LiveCount()))
        << "the renderer holds other meshes than those with data";
  }
  // Back at level 2 its road is read again, under new ids.
  Build(2);
  const std::set<eng::MeshId> again = RoadMeshes();
  EXPECT_EQ(again.size(), road2.size());
  EXPECT_TRUE(std::none_of(again.begin(), again.end(), [&](eng::MeshId id) { return road2.count(id) > 0; }));
  EXPECT_EQ(Holding(road2), 0u);
}
