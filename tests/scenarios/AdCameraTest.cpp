// The game scene's main camera carries the advertising layer's camera.
#include "platform/render/Camera.h"
#include "services/AdCamera.h"
#include "tests/scenarios/GameSceneTest.h"

namespace {

struct AdCameraScene : GameSceneTest {
  void SetUp() override {
    OpenSave("adcamera", 5);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the test never runs without
    // its scene.
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    eng::Engine::Tick();
  }
};

TEST_F(AdCameraScene, HandsOutTheMainCameraAndItsScreenPointsUntilItGoes) {
  eng::Camera* main = eng::Camera::main();
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(AdCamera::FetchMainCamera(), main);
  const eng::Vec3 p{0, 0, 8};  // on the road ahead of the camera
  const eng::Vec3 s = AdCamera::CvtPos2Screen(p);
  EXPECT_LT(glm::length(s - main->WorldToScreenPoint(p)), 1e-4f);
  EXPECT_GT(s.x, 0);
  EXPECT_LT(s.x, static_cast<float>(eng::Screen::width)) << "the road ahead is in view";
  // The camera goes at once, within the same frame, so FetchMainCamera must not hand out a pointer
  // it got earlier; the calls above have already fetched this one.
  eng::DestroyImmediate(main->gameObject());
  EXPECT_EQ(AdCamera::FetchMainCamera(), nullptr);
  EXPECT_EQ(AdCamera::CvtPos2Screen(p), p) << "without a camera the point comes back as it is";
}

}  // namespace
