// The mesh follows what is shown after a rescan; walkers keep their destinations across it.
#include "tests/nav/NavFixture.h"

using namespace eng;

namespace {

struct RescanTest : NavFixture {
  // Two yards joined only through a gate in a wall at z = 0; the gate is closed by its own fence.
  GameObject* gate = nullptr;
  void SetUp() override {
    NavFixture::SetUp();
    Ground(30, 30);
    Fence("WallWest", -9, 0, {12, 1.5f, 0.4f});
    Fence("WallEast", 9, 0, {12, 1.5f, 0.4f});
    gate = Fence("Gate", 0, 0, {6.5f, 1.5f, 0.4f});
  }
};

TEST_F(RescanTest, AHiddenFenceOpensTheWayOnlyAfterARescan) {
  NavAgent* a = Walker({0, 0, -8});
  a->SetDestination({0, 0, 8});
  float length = 0;
  EXPECT_FALSE(Navigation::PathLength({0, 0, -8}, {0, 0, 8}, length)) << "the yards are apart";
  EXPECT_FALSE(PlayUntil(8, [&] { return a->reachedDestination(); }));
  EXPECT_LT(Pos(a).z, 0.0f);

  gate->SetActive(false);
  EXPECT_FALSE(PlayUntil(2, [&] { return a->reachedDestination(); })) << "hidden, but not rescanned yet";
  Navigation::Rescan();
  EXPECT_TRUE(Navigation::PathLength({0, 0, -8}, {0, 0, 8}, length));
  EXPECT_NEAR(length, 16, 0.5f);
  EXPECT_TRUE(PlayUntil(10, [&] { return a->reachedDestination(); }));
}

TEST_F(RescanTest, WalkersKeepWalkingToTheirDestinationsAcrossARescan) {
  gate->SetActive(false);
  Navigation::Rescan();
  NavAgent* a = Walker({-12, 0, -8});
  NavAgent* b = Walker({12, 0, 8});
  a->SetDestination({12, 0, 8});
  b->SetDestination({-12, 0, -8});
  Play(2);
  const Vec3 midA = Pos(a);
  Navigation::Rescan();
  EXPECT_LT(Flat(Pos(a), midA), 0.3f) << "rejoins the new crowd where it stood";
  EXPECT_TRUE(PlayUntil(20, [&] { return a->reachedDestination() && b->reachedDestination(); }));
}

TEST_F(RescanTest, AShownFenceClosesTheWayAfterARescan) {
  gate->SetActive(false);
  Navigation::Rescan();
  float length = 0;
  ASSERT_TRUE(Navigation::PathLength({0, 0, -8}, {0, 0, 8}, length));
  gate->SetActive(true);
  Navigation::Rescan();
  EXPECT_FALSE(Navigation::PathLength({0, 0, -8}, {0, 0, 8}, length));
}

TEST_F(RescanTest, TheMeshGoesWithTheLastMarkerAndANewSceneBuildsItsOwn) {
  // What a scene change does: every marker goes, the next scene's ground comes.
  ASSERT_TRUE(Navigation::EnsureMesh());
  NavAgent* a = Walker({0, 0, -8});
  for (GameObject* g : std::vector<GameObject*>(AllObjects()))
    if (g != a->gameObject()) DestroyImmediate(g);
  EXPECT_FALSE(Navigation::hasMesh());
  Ground(10, 10, {100, 0, 0});
  a->Warp({100, 0, 0});
  EXPECT_TRUE(Navigation::hasMesh());
  a->SetDestination({103, 0, 3});
  EXPECT_TRUE(PlayUntil(5, [&] { return a->reachedDestination(); }));
}

}  // namespace
