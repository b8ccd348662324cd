/*
 * Checks how a following camera blends in a zoom preset or glides over to a preset's target, and
 * how a chaser steps and turns towards a point. The fixture starts a fresh engine for each test on
 * a virtual clock of 60 frames a second, so a number of ticks is an exact time. A preset is handed
 * to the camera once, and the ticks after that carry the blend into its position. The chaser is
 * driven by hand instead: UpdatePos gives it a goal, then StepMove takes the length of the step.
 */
#include <gtest/gtest.h>

#include "bus/RigidChaser.h"
#include "core/CamFollower.h"
#include "core/CamZoomer.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace {

struct Camera : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    target = eng::GameObject::Create("Bus");
    cam = eng::GameObject::Create("Cam")->AddComponent<CamFollower>();
    cam->player = target;
    cam->offsetStandPos = {0, 10, -8};
    cam->useHandleFollow = false;
  }
  void TearDown() override { eng::Engine::Shutdown(); }
  CamZoomer* Preset(eng::Vec3 pos) {
    auto* z = eng::GameObject::Create("Zoom")->AddComponent<CamZoomer>();
    z->pos = pos;
    z->dur = 0.2f;
    return z;
  }
  eng::GameObject* target = nullptr;
  CamFollower* cam = nullptr;
};

}  // namespace

TEST_F(Camera, PresetBlendsTheExtraOffsetIn) {
  eng::Engine::Tick();
  EXPECT_EQ(cam->transform()->position(), eng::Vec3(0, 10, -8));
  CamZoomer* z = Preset({0, 2, -2});
  cam->Zooming(z);
  // Six frames are 0.1 s, half of the preset's 0.2 s, so the extra height must lie strictly
  // between 0 and 2.
  eng::Engine::TickFrames(6);
  const float midway = cam->posZooming.y;
  EXPECT_GT(midway, 0.1f);
  EXPECT_LT(midway, 1.9f);
  // The same preset again does not restart its blend.
  cam->Zooming(z);
  eng::Engine::TickFrames(20);
  // The preset adds to the standing offset: 10 + 2 = 12 here, and -8 - 2 = -10 below.
  EXPECT_NEAR(cam->transform()->position().y, 12, 1e-4f);
  EXPECT_NEAR(cam->transform()->position().z, -10, 1e-4f);
}

TEST_F(Camera, PresetWithATargetGlidesToIt) {
  eng::GameObject* park = eng::GameObject::Create("Avatar");
  park->transform()->SetPosition({100, 0, 0});
  CamZoomer* z = Preset({0, 5, -5});
  z->tlTgt = park;
  eng::Engine::Tick();
  cam->Zooming(z);
  EXPECT_EQ(cam->player.get(), park);
  EXPECT_FLOAT_EQ(cam->smoothZoomingSpeed, 0.2f);
  eng::Engine::Tick();
  const float x = cam->transform()->position().x;
  EXPECT_GT(x, 1);
  EXPECT_LT(x, 99);  // gliding, not jumping
  eng::Engine::TickFrames(180);
  EXPECT_NEAR(cam->transform()->position().x, 100, 0.05f);
}

TEST_F(Camera, ChaserStepsTowardsItsTarget) {
  auto* g = eng::GameObject::Create("Passenger");
  auto* chaser = g->AddComponent<RigidChaser>();
  chaser->desiredVelocity = 5;
  chaser->UpdatePos({1, 0, 0});
  const eng::Vec3 next = chaser->StepMove(0.02f);
  // 5 units a second for 0.02 s make a step of 0.1.
  EXPECT_NEAR(next.x, 0.1f, 1e-5f);
  EXPECT_NEAR(chaser->curVelocity(), 5, 1e-3f);
  EXPECT_NEAR(g->transform()->forward().x, 1, 1e-4f);

  chaser->desiredVelocity = 2;
  // A goal this near counts as reached: the velocity is 0 and the facing set by hand stays.
  // Turning towards the goal would bring the yaw from 90 to 0.
  chaser->UpdatePos({0, 0, 0.0005f});
  g->transform()->SetEulerAngles({0, 90, 0});
  chaser->StepMove(0.02f);
  EXPECT_EQ(chaser->curVelocity(), 0);
  EXPECT_NEAR(g->transform()->eulerAngles().y, 90, 1e-3f);
}
