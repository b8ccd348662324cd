#include "tests/physics/PhysicsFixture.h"

#include "platform/physics/SphereCollider.h"

using namespace eng;

namespace {

// Moves its kinematic body along +X at a steady speed in FixedUpdate.
class Mover : public Component {
 public:
  float speed = 5;
  void FixedUpdate() override {
    auto* rb = gameObject()->GetComponent<Rigidbody>();
    rb->MovePosition(transform()->position() + Vec3(speed * Time::fixedDeltaTime, 0, 0));
  }
};

struct Scene {
  GameObject* station;
  GameObject* bus;
  EventProbe* stationProbe;
  EventProbe* busProbe;
};

Scene StationAndBus(float busX = -5) {
  Scene s;
  s.station = PhysicsFixture::Box("Station", {0, 1, 0}, {2, 2, 2}, true);
  s.station->tag = "Station";
  s.stationProbe = s.station->AddComponent<EventProbe>();
  s.bus = PhysicsFixture::Box("Bus", {busX, 1, 0}, {1, 1, 1});
  s.bus->tag = "Player";
  PhysicsFixture::Kinematic(s.bus);
  s.busProbe = s.bus->AddComponent<EventProbe>();
  return s;
}

}  // namespace

TEST_F(PhysicsFixture, KinematicMoverThroughTriggerGivesOneEnterAndOneExitOnBothSides) {
  Scene s = StationAndBus();
  s.bus->AddComponent<Mover>();
  Engine::TickFrames(60);  // 5 units per second for a second: into the trigger
  EXPECT_EQ(s.stationProbe->triggers, std::vector<std::string>{"enter:Player"});
  EXPECT_EQ(s.busProbe->triggers, std::vector<std::string>{"enter:Station"});
  Engine::TickFrames(90);  // and out the other side
  EXPECT_EQ(s.stationProbe->triggers, (std::vector<std::string>{"enter:Player", "exit:Player"}));
  EXPECT_EQ(s.busProbe->triggers, (std::vector<std::string>{"enter:Station", "exit:Station"}));
  EXPECT_TRUE(s.stationProbe->collisions.empty()) << "a trigger never collides";
}

TEST_F(PhysicsFixture, TriggerMeetsAnObjectCreatedThisFrameOnTheFirstStep) {
  Scene s = StationAndBus();
  Engine::Tick();
  // Created between frames right inside the trigger, and a static one with no body at all.
  GameObject* passenger = Box("Passenger", {0, 1, 0}, {0.5f, 0.5f, 0.5f});
  passenger->tag = "Passenger";
  Engine::Tick();
  EXPECT_EQ(s.stationProbe->triggers, std::vector<std::string>{"enter:Passenger"});
}

TEST_F(PhysicsFixture, TriggerBetweenTwoTriggersAndOnEveryComponentEvenDisabled) {
  Scene s = StationAndBus(0);
  s.bus->GetComponent<BoxCollider>()->SetTrigger(true);
  auto* second = s.station->AddComponent<EventProbe>();
  second->SetEnabled(false);  // trigger hooks reach disabled components of an active object
  Engine::Tick();
  EXPECT_EQ(s.stationProbe->triggers, std::vector<std::string>{"enter:Player"});
  EXPECT_EQ(second->triggers, std::vector<std::string>{"enter:Player"});
  EXPECT_EQ(s.busProbe->triggers, std::vector<std::string>{"enter:Station"});
}

TEST_F(PhysicsFixture, DeactivatingOrDestroyingAColliderInsideATriggerSendsNoExit) {
  Scene s = StationAndBus(0);
  GameObject* other = Box("Other", {0.5f, 1, 0}, {0.5f, 0.5f, 0.5f});
  other->tag = "Other";
  Engine::Tick();
  ASSERT_EQ(s.stationProbe->triggers, (std::vector<std::string>{"enter:Player", "enter:Other"}));
  s.bus->SetActive(false);
  Destroy(other);
  Engine::TickFrames(5);
  EXPECT_EQ(s.stationProbe->triggers, (std::vector<std::string>{"enter:Player", "enter:Other"}));
  // Back on inside the volume: it enters again.
  s.bus->SetActive(true);
  Engine::Tick();
  EXPECT_EQ(s.stationProbe->triggers.back(), "enter:Player");
  // Switching the collider itself off is the same.
  s.bus->GetComponent<BoxCollider>()->SetEnabled(false);
  Engine::TickFrames(3);
  EXPECT_EQ(s.stationProbe->triggers.back(), "enter:Player");
}

TEST_F(PhysicsFixture, IgnoredLayersNeitherTriggerNorCollide) {
  Physics::IgnoreLayerCollision(13, 14);
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(14, 13));
  Scene s = StationAndBus(0);
  s.station->layer = 13;
  s.bus->layer = 14;
  Engine::TickFrames(3);
  EXPECT_TRUE(s.stationProbe->triggers.empty());
  // A layer change takes effect on the next step.
  s.bus->layer = 0;
  Engine::Tick();
  EXPECT_EQ(s.stationProbe->triggers, std::vector<std::string>{"enter:Player"});

  // Solid: a box on layer 14 falls through ground on layer 13.
  GameObject* ground = Ground();
  ground->layer = 13;
  GameObject* box = Box("Box", {10, 1, 0}, {1, 1, 1});
  box->layer = 14;
  Dynamic(box);
  Engine::TickFrames(60);
  EXPECT_LT(box->transform()->position().y, -1);
}

TEST_F(PhysicsFixture, LayerMatrixGoesBackToDefaultsAfterShutdown) {
  Physics::IgnoreLayerCollision(3, 4);
  Physics::SetGravity({0, -1, 0});
  Engine::Shutdown();
  Engine::Init();
  EXPECT_FALSE(Physics::GetIgnoreLayerCollision(3, 4));
  EXPECT_FLOAT_EQ(Physics::gravity().y, -9.81f);
}

TEST_F(PhysicsFixture, CollisionEnterAndExitReachBothObjects) {
  GameObject* ground = Ground();
  ground->tag = "Ground";
  auto* groundProbe = ground->AddComponent<EventProbe>();
  GameObject* ball = GameObject::Create("Ball");
  ball->tag = "Ball";
  ball->transform()->SetPosition({0, 2, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(0.5f);
  Rigidbody* rb = Dynamic(ball);
  auto* ballProbe = ball->AddComponent<EventProbe>();
  ASSERT_TRUE(TickUntil(120, [&] { return !ballProbe->collisions.empty(); }));
  EXPECT_EQ(ballProbe->collisions, std::vector<std::string>{"enter:Ground"});
  EXPECT_EQ(groundProbe->collisions, std::vector<std::string>{"enter:Ball"});
  rb->AddForce({0, 8, 0}, ForceMode::VelocityChange);  // hop off
  ASSERT_TRUE(TickUntil(30, [&] { return ballProbe->collisions.size() == 2; }));
  EXPECT_EQ(ballProbe->collisions.back(), "exit:Ground");
  EXPECT_EQ(groundProbe->collisions.back(), "exit:Ball");
}

TEST_F(PhysicsFixture, HandlerThatDestroysTheOtherObjectIsSafe) {
  class Eater : public Component {
   public:
    void OnTriggerEnter(Collider& other) override { DestroyImmediate(other.gameObject()); }
  };
  Scene s = StationAndBus(0);
  s.station->AddComponent<Eater>();
  Engine::TickFrames(3);
  EXPECT_EQ(FindByName("Bus"), nullptr);
  EXPECT_EQ(s.stationProbe->triggers.size(), 1u);
}

// Colliders without a body that stand still sleep between steps: the contacts they have stay, and
// they meet again whatever moves, turns up or changes layer.
TEST_F(PhysicsFixture, StillCollidersKeepTheirContactsAndMeetWhatMovesOrComes) {
  GameObject* zone = Box("Zone", {0, 1, 0}, {2, 2, 2}, true);
  zone->tag = "Zone";
  auto* probe = zone->AddComponent<EventProbe>();
  GameObject* sign = Box("Sign", {0.5f, 1, 0}, {0.5f, 0.5f, 0.5f});
  sign->tag = "Sign";
  Engine::TickFrames(120);  // both stand still the whole time
  EXPECT_EQ(probe->triggers, std::vector<std::string>{"enter:Sign"});
  sign->transform()->SetPosition({5, 1, 0});  // placed out by its transform
  Engine::Tick();
  EXPECT_EQ(probe->triggers, (std::vector<std::string>{"enter:Sign", "exit:Sign"}));
  sign->transform()->SetPosition({0, 1, 0});
  Engine::TickFrames(60);
  EXPECT_EQ(probe->triggers.size(), 3u);
  sign->SetActive(false);  // goes (a collider switched off sends no exit) and comes back where it stood
  Engine::Tick();
  sign->SetActive(true);
  Engine::TickFrames(2);
  EXPECT_EQ(probe->triggers, (std::vector<std::string>{"enter:Sign", "exit:Sign", "enter:Sign", "enter:Sign"}));
  Physics::IgnoreLayerCollision(0, 9);
  sign->layer = 9;  // on a layer the zone's does not meet, and back, without moving
  Engine::Tick();
  sign->layer = 0;
  Engine::TickFrames(2);
  Physics::IgnoreLayerCollision(0, 9, false);
  GameObject* post = Box("Post", {-0.5f, 1, 0}, {0.2f, 0.2f, 0.2f});  // a still one on a layer that meets anew
  post->tag = "Post";
  post->layer = 9;
  Physics::IgnoreLayerCollision(0, 9);
  Engine::TickFrames(2);
  Physics::IgnoreLayerCollision(0, 9, false);
  Engine::Tick();
  EXPECT_EQ(probe->triggers.back(), "enter:Post");
  probe->triggers.pop_back();
  EXPECT_EQ(probe->triggers, (std::vector<std::string>{"enter:Sign", "exit:Sign", "enter:Sign", "enter:Sign",
                                                       "exit:Sign", "enter:Sign"}))
      << "the layer change is an exit and an enter";
}
