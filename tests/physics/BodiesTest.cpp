/*
 * Drops a unit box from height 5 and checks that it falls, rests with its centre 0.5 above the
 * ground's top at y = 0, then sleeps.
 */
#include "tests/physics/PhysicsFixture.h"

using namespace eng;

TEST_F(PhysicsFixture, DynamicBoxFallsOntoPlaneAndRests) {
  Ground();
  GameObject* box = Box("Box", {0, 5, 0}, {1, 1, 1});
  Rigidbody* rb = Dynamic(box);
  Engine::TickFrames(30);
  EXPECT_LT(box->transform()->position().y, 4.5f) << "the box should be falling";
  Engine::TickFrames(270);
  EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f);
  EXPECT_LT(glm::length(rb->velocity()), 0.05f);
  EXPECT_TRUE(TickUntil(300, [&] { return rb->IsSleeping(); })) << "a resting box should go to sleep";
}
