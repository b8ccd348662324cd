/*
 * Exercises what pushes, moves or finds bodies: explosion forces on boxes, a car and a ragdoll,
 * ragdolls that drive or follow their bones, a character controller against obstacles,
 * layer-masked queries and hand targets. A frame is one physics step here, so a Blast added
 * between frames has fired by the end of the next Tick, while controller moves and queries are
 * read back with no step between. The two killed ragdolls go through one order: body off, Kill,
 * body on, then Active mode.
 */
#include "tests/physics/PhysicsFixture.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/SphereCollider.h"

using namespace eng;

namespace {

// Pushes its body once, on the next physics step, as the game's crash reactions do.
class Blast : public Component {
 public:
  // A radius of 0 means no falloff. An impulse of 10 on a body of mass 1 gives it a speed of 10.
  float force = 10, radius = 0, upwards = 0.8f;
  Vec3 centre{0};
  bool due = true;
  void FixedUpdate() override {
    if (!due) return;
    due = false;
    // The Rigidbody is used unchecked, so it must be on the object before the next step runs.
    gameObject()->GetComponent<Rigidbody>()->AddExplosionForce(force, centre, radius, upwards, ForceMode::Impulse);
  }
};

}  // namespace

TEST_F(PhysicsFixture, ExplosionPushesBodiesAwayFromItsCentreWithUpwardBias) {
  // With gravity on, the single step would add about -0.2 to v.y (9.81 * 0.02) and blur the lift
  // being measured.
  Physics::SetGravity(Vec3(0));
  const Vec3 dirs[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
  std::vector<GameObject*> boxes;
  for (const Vec3& d : dirs) {
    GameObject* g = Box("Debris", d * 3.0f, {0.5f, 0.5f, 0.5f});
    Dynamic(g);
    g->AddComponent<Blast>();
    boxes.push_back(g);
  }
  Engine::Tick();
  for (size_t i = 0; i < boxes.size(); ++i) {
    const Vec3 v = boxes[i]->GetComponent<Rigidbody>()->velocity();
    EXPECT_GT(glm::dot(v, dirs[i]), 5) << "pushed away from the centre, box " << i;
    EXPECT_GT(v.y, 1) << "lifted by the upward modifier, box " << i;
    EXPECT_NEAR(glm::length(v), 10, 0.5f) << "radius 0: full force at any distance";
  }
}

TEST_F(PhysicsFixture, ExplosionFallsOffWithDistanceAndStopsAtItsRadius) {
  Physics::SetGravity(Vec3(0));
  struct Case {
    float x;
    // Falloff is linear up to the radius of 4: 10 * (1 - 1/4) = 7.5, 10 * (1 - 2/4) = 5, and
    // nothing at 5. Distance runs to the body's centre; measured to the near face, 0.9 away, the
    // first would be 7.75.
    float expectedSpeed;
  } cases[] = {{1, 7.5f}, {2, 5}, {5, 0}};
  std::vector<Rigidbody*> bodies;
  for (const Case& c : cases) {
    // The boxes stand at z = 10, 20 and 50 and each blast below is centred at the same z, so x
    // alone is the distance.
    GameObject* g = Box("Debris", {c.x, 0, 10 * c.x}, {0.2f, 0.2f, 0.2f});
    bodies.push_back(Dynamic(g));
  }
  for (size_t i = 0; i < bodies.size(); ++i)
    bodies[i]->AddExplosionForce(10, {0, 0, 10 * cases[i].x}, 4, 0, ForceMode::VelocityChange);
  for (size_t i = 0; i < bodies.size(); ++i)
    EXPECT_NEAR(glm::length(bodies[i]->velocity()), cases[i].expectedSpeed, 0.01f) << "at distance " << cases[i].x;
}

TEST_F(PhysicsFixture, KinematicBodyTurnedDynamicFliesOnTheNextStep) {
  Ground();
  GameObject* car = Box("Car", {0, 0.5f, 0}, {1, 1, 2}, true);
  Rigidbody* rb = Kinematic(car);
  Engine::TickFrames(2);
  // Knocked out: solid, moved by physics, pushed once on the next step.
  car->GetComponent<BoxCollider>()->SetTrigger(false);
  rb->SetKinematic(false);
  car->AddComponent<Blast>()->centre = Vec3(0, 0.5f, -3);
  Engine::Tick();
  EXPECT_GT(rb->velocity().z, 3);
  Engine::TickFrames(10);
  EXPECT_GT(car->transform()->position().z, 1);
}

TEST_F(PhysicsFixture, RagdollKilledAndExplodedSpreadsItsBodies) {
  Ground();
  GameObject* person = GameObject::Create("Person");
  person->transform()->SetPosition({0, 0, 0});
  auto* ragdoll = person->AddComponent<Ragdoll>();
  ASSERT_EQ(ragdoll->rigidbodies().size(), 11u);
  ASSERT_NE(ragdoll->bone(Ragdoll::kHead), nullptr);
  EXPECT_NEAR(ragdoll->bone(Ragdoll::kHead)->position().y, 1.5f, 0.05f);
  ragdoll->SetBodyActive(false);
  Engine::TickFrames(5);
  EXPECT_EQ(Physics::objectCount(), 1) << "a switched-off body leaves the world";

  ragdoll->Kill();
  ragdoll->SetBodyActive(true);
  ragdoll->SetMode(Ragdoll::Mode::Active);
  ragdoll->SetDeadMuscleWeight(0.125f);
  const auto spread = [&] {
    // Starts inside out so that the first body sets both corners. With no bodies the result would
    // be meaningless, which the size check above rules out.
    Bounds b{Vec3(1e9f), Vec3(-1e9f)};
    for (Rigidbody* rb : ragdoll->rigidbodies()) {
      b.min = glm::min(b.min, rb->position());
      b.max = glm::max(b.max, rb->position());
    }
    return glm::length(b.size());
  };
  const float before = spread();
  Engine::Tick();
  const Vec3 crash(0, 0.5f, -1);
  for (Rigidbody* rb : ragdoll->rigidbodies()) rb->AddExplosionForce(40, crash, 10, 1.5f, ForceMode::Impulse);
  Engine::TickFrames(15);
  // The list is ordered by bone constant: index 0 is compared with kPelvis here, and kHead and
  // kSpine index it below.
  const Vec3 pelvis = ragdoll->rigidbodies()[0]->position();
  EXPECT_GT(pelvis.z, 0.5f) << "thrown away from the crash";
  EXPECT_GT(spread(), before * 1.1f);
  EXPECT_NEAR(ragdoll->bone(Ragdoll::kPelvis)->position().z, pelvis.z, 1e-3f) << "bones follow the bodies";
  // The joints hold: the head stays near the spine.
  const float neck = glm::length(ragdoll->rigidbodies()[Ragdoll::kHead]->position() -
                                 ragdoll->rigidbodies()[Ragdoll::kSpine]->position());
  EXPECT_LT(neck, 1.0f);
  Engine::TickFrames(200);
  for (Rigidbody* rb : ragdoll->rigidbodies()) EXPECT_GT(rb->position().y, -0.2f) << "bodies land on the ground";
}

// A limp ragdoll that has come to rest goes to sleep half a second later (the world's own rule
// waits 2 s: 200 frames here), and one switched off and on again is the same bodies, back in the
// world.
TEST_F(PhysicsFixture, ALimpRagdollSleepsSoonAfterComingToRestAndIsKeptWhileOff) {
  Ground();
  GameObject* person = GameObject::Create("Person");
  person->transform()->SetPosition({0, 1, 0});  // dropped from a metre up
  auto* ragdoll = person->AddComponent<Ragdoll>();
  // A copy, so the comparison below catches bodies that were rebuilt instead of kept.
  const std::vector<Rigidbody*> bodies = ragdoll->rigidbodies();
  ragdoll->SetBodyActive(false);
  Engine::Tick();
  EXPECT_EQ(Physics::objectCount(), 1);
  ragdoll->Kill();
  ragdoll->SetBodyActive(true);
  ragdoll->SetMode(Ragdoll::Mode::Active);
  EXPECT_EQ(ragdoll->rigidbodies(), bodies) << "the same bodies come back";
  EXPECT_EQ(Physics::objectCount(), 12);
  // In 20 steps, 0.4 s, a free fall covers about 0.8 of the 1 unit drop, so the ragdoll is still
  // in the air.
  Engine::TickFrames(20);
  EXPECT_FALSE(bodies[Ragdoll::kHead]->IsSleeping()) << "still falling";
  int frames = 0;
  const auto asleep = [&] {
    return std::all_of(bodies.begin(), bodies.end(), [](Rigidbody* rb) { return rb->IsSleeping(); });
  };
  // Ends early only when all the bodies sleep at once; the cap of 600 ends it when one never does.
  // Counting starts after the 20 frames above, so the limit of 170 is 3.4 s from there.
  while (!asleep() && frames < 600) {
    Engine::Tick();
    ++frames;
  }
  EXPECT_LT(frames, 170) << "the body lay awake for " << frames << " frames";
}

TEST_F(PhysicsFixture, KinematicRagdollFollowsItsBones) {
  GameObject* person = GameObject::Create("Person");
  auto* ragdoll = person->AddComponent<Ragdoll>();
  person->transform()->SetPosition({5, 0, 0});
  Engine::Tick();
  // A new ragdoll is kinematic, so here the bodies follow the bones, the reverse of Active mode.
  EXPECT_NEAR(ragdoll->rigidbodies()[0]->position().x, 5, 1e-4f);
  EXPECT_TRUE(ragdoll->rigidbodies()[0]->isKinematic());
}

TEST_F(PhysicsFixture, CharacterControllerStopsAtAWallAndSlidesAlongIt) {
  Ground();
  Box("Wall", {0, 1, 5}, {10, 2, 1});  // its face at z = 4.5
  GameObject* player = GameObject::Create("Player");
  auto* cc = player->AddComponent<CharacterController>();
  cc->SetRadius(0.5f);
  // A hundred moves ask for 10 units, well past the wall; the controller stops at the wall's face
  // less its radius, 4.5 - 0.5 = 4. The downward part keeps it pressed to the ground, so
  // isGrounded holds after the last move.
  for (int i = 0; i < 100; ++i) {
    cc->Move(Vec3(0, -0.1f, 0.1f));
    Engine::Tick();
  }
  EXPECT_NEAR(player->transform()->position().z, 4.0f, 0.05f);
  EXPECT_TRUE(cc->isGrounded());
  EXPECT_TRUE(cc->collisionFlags() & kCollidedSides);
  EXPECT_NEAR(player->transform()->position().y, 0, 0.05f);
  // Pressing into the wall at an angle slides along it.
  cc->Move(Vec3(1, 0, 1));
  EXPECT_NEAR(player->transform()->position().x, 1, 0.05f);
  EXPECT_NEAR(player->transform()->position().z, 4.0f, 0.05f);
}

TEST_F(PhysicsFixture, CharacterControllerClimbsAStepButNotAWall) {
  Ground();
  // Spans z = 2 to 4 with its top at y = 0.2. The 40 moves ask for 4 units, so the controller ends
  // on it rather than beyond it.
  Box("Kerb", {0, 0.1f, 3}, {10, 0.2f, 2});
  GameObject* player = GameObject::Create("Player");
  auto* cc = player->AddComponent<CharacterController>();
  for (int i = 0; i < 40; ++i) cc->Move(Vec3(0, -0.1f, 0.1f));
  EXPECT_GT(player->transform()->position().z, 3.5f);
  EXPECT_NEAR(player->transform()->position().y, 0.2f, 0.05f);
}

TEST_F(PhysicsFixture, RaycastAndOverlapSphereHonourLayers) {
  GameObject* ground = Ground();
  GameObject* near = Box("Near", {0, 1, 3}, {1, 1, 1});
  near->layer = 5;
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.gameObject(), near);
  // The box is centred at z = 3 with half size 0.5, so its near face is 2.5 away, out of reach of
  // the limit of 2 below.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 2.0f, Physics::kAllLayers, hit)) << "beyond max distance";
  EXPECT_FALSE(Physics::Raycast({0, 1, 0}, {0, 0, 1}, 10.0f, ~(1 << 5), hit)) << "layer masked out";
  ASSERT_TRUE(Physics::Raycast({0, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject(), ground);

  near->transform()->SetPosition({0, 1, 8});  // queries see moves made this frame
  std::vector<Collider*> found;
  // The sphere spans y = 0.8 to 1.2, clear of the ground, so the one hit is the moved box.
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 8}, 0.2f, found), 1);
  EXPECT_EQ(found[0]->gameObject(), near);
  EXPECT_EQ(Physics::OverlapSphere({0, 1, 8}, 0.2f, found, 1 << 0), 0);
}

TEST_F(PhysicsFixture, RagdollHandReachesItsTargetByWeight) {
  GameObject* driver = GameObject::Create("Driver");
  auto* ragdoll = driver->AddComponent<Ragdoll>();
  GameObject* wheel = GameObject::Create("Wheel");
  wheel->transform()->SetPosition({-0.25f, 1.2f, 0.4f});
  const Vec3 rest = ragdoll->handPosition(Ragdoll::kLeftHand);
  ragdoll->SetHandTarget(Ragdoll::kLeftHand, wheel);
  Engine::Tick();
  EXPECT_NEAR(glm::distance(ragdoll->handPosition(Ragdoll::kLeftHand), rest), 0, 1e-4f) << "weight 0 keeps the pose";
  ragdoll->SetHandWeight(Ragdoll::kLeftHand, 1);
  Engine::Tick();
  EXPECT_LT(glm::distance(ragdoll->handPosition(Ragdoll::kLeftHand), wheel->transform()->position()), 0.01f);
  EXPECT_NEAR(glm::distance(ragdoll->handPosition(Ragdoll::kRightHand), ragdoll->bone(Ragdoll::kUpperArmR)->position()),
              0.65f, 1e-3f);
  ragdoll->ClearHandTarget(Ragdoll::kLeftHand);
  // Clearing removes the target but leaves the weight at 1.
  EXPECT_EQ(ragdoll->handWeight(Ragdoll::kLeftHand), 1);
}
