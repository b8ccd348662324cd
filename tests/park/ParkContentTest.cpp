// The visitor, fake visitor and robot templates and their trees load cleanly, and the visitor's
// trigger meets the checkers and the camp.
#include "park/StreetArtist.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeAsset.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "tests/park/ParkTest.h"

using ParkContent = ParkTest;

TEST_F(ParkContent, AgentTemplatesAndTreesCheckClean) {
  // The content check covers more than these agents, so a problem counts here only if its text
  // contains one of the names. A problem in a tree counts whichever tree it is in.
  for (const std::string& problem : eng::CheckContent())
    for (const char* mine : {"Tourist", "FakeTourist", "StreetArtist", "AI/"})
      EXPECT_EQ(problem.find(mine), std::string::npos) << problem;
  for (const std::string& problem : eng::bt::TreeAsset::CheckAll()) ADD_FAILURE() << problem;
}

TEST_F(ParkContent, TheVisitorIsTaggedWalksThinksAndHasATriggerThatMeetsCheckersAndCamp) {
  struct Case {
    const char* path;
    const char* tag;
  };
  // Both visitor templates go through the same checks and differ only in the tag expected of them.
  for (const Case& c : {Case{"Prefabs/Tourist", "Tourist"}, Case{"Prefabs/FakeTourist", "FakeAI"}}) {
    eng::GameObject* obj = eng::Instantiate(eng::Templates::Load(c.path), spawn(), eng::Quat(1, 0, 0, 0));
    EXPECT_EQ(obj->tag, c.tag) << c.path;
    EXPECT_NE(obj->GetComponent<eng::NavAgent>(), nullptr) << c.path;
    EXPECT_NE(obj->GetComponent<TouristActor>(), nullptr) << c.path;
    const eng::Collider* trigger = obj->GetComponent<eng::Collider>();
    ASSERT_NE(trigger, nullptr) << c.path;
    EXPECT_TRUE(trigger->isTrigger());
    // True would mean that the two layers ignore each other, and the trigger would then never
    // report the checker or the camp.
    for (const char* other : {"Entrance/EntranceGate/Checker", "Camp"})
      EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(obj->layer, Find(other)->gameObject()->layer)) << other;
    eng::BehaviorTree* tree = obj->GetComponent<eng::BehaviorTree>();
    ASSERT_NE(tree, nullptr);
    EXPECT_TRUE(tree->hasTree()) << c.path;
    // Nothing here starts the tree; a single frame has to be enough for the agent to do it.
    eng::Engine::Tick();
    EXPECT_TRUE(tree->isRunning()) << "the agent starts its tree itself";
  }
  eng::GameObject* robot =
      eng::Instantiate(eng::Templates::Load("Prefabs/StreetArtist"), spawn(), eng::Quat(1, 0, 0, 0));
  // The pointer is used on the next line, so a missing component has to end the test here.
  ASSERT_NE(robot->GetComponent<StreetArtist>(), nullptr);
  EXPECT_NE(robot->GetComponent<StreetArtist>()->stacker(), nullptr);
  eng::Engine::Tick();
  EXPECT_TRUE(robot->GetComponent<eng::BehaviorTree>()->isRunning());
}
