// The guide in the shipped game scene, headless on the virtual clock.
#include "core/CamFollower.h"
#include "park/GuideCamProbe.h"
#include "park/GuideManager.h"
#include "park/PlayerGuidePointer.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/core/Scene.h"
#include "shell/GamingCenter.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct GuideScene : GameSceneTest {
  void SetUp() override { OpenSave("guidescene", 11); }
  // The result is null until a scene holding the guide has loaded, and tree() dereferences it, so
  // a test asserts guide() before it asks for the tree.
  static GuideManager* guide() { return GuideManager::inst.get(); }
  static eng::BehaviorTree* tree() { return guide()->gameObject()->GetComponent<eng::BehaviorTree>(); }
};

}  // namespace

TEST_F(GuideScene, StartUpStartsTheGuideWhichWaitsForThePark) {
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  eng::Engine::Tick();
  ASSERT_TRUE(guide());
  ASSERT_TRUE(tree() && tree()->hasTree()) << "the guide object carries the guide tree";
  EXPECT_FALSE(tree()->isRunning()) << "the tree waits for the game to be entered";
  ASSERT_TRUE(guide()->_objGuideArrow && guide()->_pointer && guide()->probeCamGuide);
  // The marks hold one character per step, at the index of its id. Index 0 is NONE, which counts
  // as finished from the start, so a fresh save begins with a single 1.
  EXPECT_EQ(guide()->guideMarks(), "1000000000000000");

  GamingCenter::inst->EnterGame();  // a fresh save plays the bus first
  Play(1);
  EXPECT_TRUE(guide()->hasInited());
  EXPECT_TRUE(tree()->isRunning());
  EXPECT_FALSE(guide()->_objGuideArrow->activeInHierarchy()) << "no guide while driving";
  EXPECT_FALSE(guide()->_pointer->gameObject()->activeInHierarchy());
  // In the park this call brings the arrow to the bus stop, so the request is made here during a
  // bus level to show that the mode outranks it.
  guide()->ApplyGuide2Bus(true);
  Play(1);
  EXPECT_FALSE(guide()->_objGuideArrow->activeInHierarchy()) << "not even to the bus";
}
