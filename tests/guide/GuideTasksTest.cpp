/*
 * Runs the guide's behaviour-tree tasks by hand, without a tree or a scene: a test builds the
 * manager with MakeGuide, sets a task's variables and calls OnStart and OnUpdate itself. The tasks
 * reach the manager on their own, so what they did is read from their status and from the manager.
 */
#include "park/CameraGuider.h"
#include "park/GuideCamProbe.h"
#include "park/HasGuided.h"
#include "park/SharedGuideID.h"
#include "park/Wait4Guide.h"
#include "tests/guide/GuideFixture.h"

namespace {
struct GuideTasks : GuideFixture {};
}  // namespace

TEST_F(GuideTasks, StepIdsGoByTheirNames) {
  EXPECT_EQ(ToString(SharedGuideID(GUIDE_ID::UNLOCK_R3)), "UNLOCK_R3");
  EXPECT_EQ(ToString(SharedGuideID(GUIDE_ID::SIT_GATE)), "SIT_GATE");
  EXPECT_EQ(GuideIdFromName("VIEW_R6"), GUIDE_ID::VIEW_R6);
  EXPECT_EQ(GuideIdFromName("VIEW_R7"), std::nullopt);
  const eng::bt::EnumType* type = eng::bt::EnumTypeOf<GUIDE_ID>();
  ASSERT_NE(type, nullptr) << "trees can declare GUIDE_ID variables";
  EXPECT_EQ(type->Find("PICK_MONEY"), 1);
  // MAX closes the enum and has no name itself, so a step added without a name breaks this
  // equality.
  EXPECT_EQ(type->names.size(), static_cast<size_t>(GUIDE_ID::MAX));
}

TEST_F(GuideTasks, CameraGuiderFailsWithoutAProbeAndWaitsForTheTripWithOne) {
  GuideManager* guide = MakeGuide();
  eng::GameObject* target = eng::GameObject::Create("Ride");
  CameraGuider task;
  task.tlTarget.Set(target);
  task.OnStart();
  EXPECT_EQ(task.OnUpdate(), eng::bt::Status::Failure) << "no camera probe";
  guide->DoCameraGuideMove({1, 2, 3});  // nothing to do it with: nothing happens

  guide->probeCamGuide = eng::GameObject::Create("Probe")->AddComponent<GuideCamProbe>();
  // The task has already run once and failed, so it is reset before it starts again with the probe
  // in place.
  task.OnReset();
  task.OnStart();
  EXPECT_EQ(task.OnUpdate(), eng::bt::Status::Running);
  // Setting the flag by hand stands in for the end of the camera trip, since no frames are ticked
  // here.
  guide->probeCamGuide->hasGuided = true;
  EXPECT_EQ(task.OnUpdate(), eng::bt::Status::Success);
}

TEST_F(GuideTasks, AskingAboutAStepAttributesAnalyticsToIt) {
  GuideManager* guide = MakeGuide();
  HasGuided unfinished;
  unfinished.guideId.Set(GUIDE_ID::UNLOCK_GATE);
  // The step is still open, so the plain answer would be a failure; reversed, it becomes a
  // success.
  unfinished._reverse = true;
  EXPECT_EQ(unfinished.OnUpdate(), eng::bt::Status::Success);
  EXPECT_EQ(guide->lastCheckId(), GUIDE_ID::UNLOCK_GATE);
  HasGuided none;  // NONE is finished from the first run on
  EXPECT_EQ(none.OnUpdate(), eng::bt::Status::Success);
  EXPECT_EQ(guide->lastCheckId(), GUIDE_ID::NONE);

  Wait4Guide wait;
  EXPECT_EQ(wait.OnUpdate(), eng::bt::Status::Running);
  // The loop also passes 0, which is NONE and already finished, so finishing a step twice has to
  // be harmless.
  for (int i = 0; i < static_cast<int>(GUIDE_ID::MAX); ++i) guide->FinishGuide(static_cast<GUIDE_ID>(i));
  EXPECT_EQ(wait.OnUpdate(), eng::bt::Status::Success);
}
