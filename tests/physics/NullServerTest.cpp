/*
 * Plays one small scene on either physics server and checks what comes back. With none, nothing
 * falls, triggers or is found by queries, yet a body keeps its velocity and a controller moves
 * unhindered; with Bullet, the same scene falls, triggers and blocks. The first collider attaches
 * a server and fixes the choice until Shutdown, so Use has to come before it and each play needs
 * its own engine lifetime.
 */
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsServer.h"
#include "tests/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// A trigger on the ground, a wall, a box falling into the trigger and a controller beside it,
// played for a second on the chosen server.
struct Played {
  std::vector<std::string> triggers;
  bool rayHitsWall = false;
  int overlapping = 0;
  int objects = 0;
  float boxY = 0;
  Vec3 boxVelocity{0};
  float walkerX = 0;
};

Played PlayOn(PhysicsBackend backend) {
  PhysicsServer::Use(backend);
  PhysicsFixture::Ground();
  GameObject* station = PhysicsFixture::Box("Station", {0, 1, 0}, {2, 2, 2}, true);
  auto* probe = station->AddComponent<EventProbe>();
  PhysicsFixture::Box("Wall", {3, 1, 0}, {0.2f, 4, 4});
  GameObject* box = PhysicsFixture::Box("Box", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  box->tag = "Box";
  // At 1 unit per second the box drifts at most 1 along z in the 50 steps, so it is still inside
  // the station, which reaches z = 1, and no exit is recorded.
  PhysicsFixture::Dynamic(box)->SetVelocity({0, 0, 1});
  GameObject* walker = GameObject::Create("Walker");
  walker->transform()->SetPosition({2, 0, 1});
  auto* cc = walker->AddComponent<CharacterController>();
  Engine::TickFrames(50);
  Played p;
  p.triggers = probe->triggers;
  RaycastHit hit;
  // At z = -1.5 the ray passes beside the station, which ends at z = -1, and meets the wall. A
  // miss leaves no object to name, so the && has to guard the lookup.
  p.rayHitsWall = Physics::Raycast({0, 1, -1.5f}, {1, 0, 0}, hit, 10) && hit.gameObject()->name == "Wall";
  std::vector<Collider*> found;
  p.overlapping = Physics::OverlapSphere({0, 1, 0}, 1, found);
  p.objects = Physics::objectCount();
  p.boxY = box->transform()->position().y;
  p.boxVelocity = box->GetComponent<Rigidbody>()->velocity();
  // From x = 2 an unhindered move ends at 5; the wall's near face is at 2.9.
  cc->Move({3, 0, 0});  // towards and through the wall
  p.walkerX = walker->transform()->position().x;
  return p;
}

}  // namespace

TEST_F(PhysicsFixture, TheNullServerSimulatesNothingAndBulletComesBackInTheNextLifetime) {
  const Played none = PlayOn(PhysicsBackend::None);
  EXPECT_TRUE(none.triggers.empty()) << "no trigger fires";
  EXPECT_FALSE(none.rayHitsWall);
  EXPECT_EQ(none.overlapping, 0);
  EXPECT_EQ(none.objects, 0) << "no Bullet object is made";
  EXPECT_FLOAT_EQ(none.boxY, 1) << "nothing falls";
  EXPECT_EQ(none.boxVelocity, Vec3(0, 0, 1)) << "a body keeps the velocity it was given";
  EXPECT_FLOAT_EQ(none.walkerX, 5) << "a controller moves by what it is asked";

  Engine::Shutdown();
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  EXPECT_EQ(PhysicsServer::backend(), PhysicsBackend::Bullet);
  const Played bullet = PlayOn(PhysicsBackend::Bullet);
  EXPECT_EQ(bullet.triggers, std::vector<std::string>{"enter:Box"});
  EXPECT_TRUE(bullet.rayHitsWall);
  EXPECT_GT(bullet.overlapping, 0);
  EXPECT_GT(bullet.objects, 0);
  EXPECT_LT(bullet.boxY, 0.5f) << "the box falls";
  EXPECT_LT(bullet.walkerX, 3) << "the wall stops the controller";
}

TEST_F(PhysicsFixture, AnotherServerIsRefusedOnceOneIsAttached) {
  Box("Crate", {0, 0, 0}, {1, 1, 1});  // attaches Bullet
  PhysicsServer::Use(PhysicsBackend::None);
  EXPECT_EQ(PhysicsServer::backend(), PhysicsBackend::Bullet);
  Engine::Tick();
  EXPECT_GT(Physics::objectCount(), 0);
}
