// Two triggers meet whatever holds them: a kinematic body, nothing at all, a centre off the
// object's origin (the bus and the traffic cars carry their boxes raised above the road).
#include "tests/physics/PhysicsFixture.h"

using namespace eng;

namespace {

// Moves its object along +X in FixedUpdate, through its kinematic body when it has one.
class Slider : public Component {
 public:
  float speed = 5;
  void FixedUpdate() override {
    const Vec3 next = transform()->position() + Vec3(speed * Time::fixedDeltaTime, 0, 0);
    if (auto* rb = gameObject()->GetComponent<Rigidbody>())
      rb->MovePosition(next);
    else
      transform()->SetPosition(next);
  }
};

struct Holder {
  const char* name;
  bool kinematic;  // a kinematic Rigidbody on the object, else none
  bool raised;     // box centre 1 unit above the object's origin
};

// A car-sized box, 4 long; `across` turns it to stand across the other's way.
GameObject* TriggerCar(const std::string& tag, float x, const Holder& h, bool across = false) {
  GameObject* g = PhysicsFixture::Box(tag, {x, 0, 0}, {2, 1.5f, 4}, true);
  if (across) g->transform()->SetRotation(eng::Euler(0, 90, 0));
  g->tag = tag;
  if (h.raised) g->GetComponent<BoxCollider>()->SetCenter({0, 1, 0});
  if (h.kinematic) PhysicsFixture::Kinematic(g);
  return g;
}

}  // namespace

TEST_F(PhysicsFixture, TriggersMeetTriggersHeldByAnything) {
  const Holder holders[] = {
      {"bare", false, false},
      {"bare raised", false, true},
      {"kinematic", true, false},
      {"kinematic raised", true, true},
  };
  for (const Holder& moving : holders) {
    for (const Holder& still : holders) {
      SCOPED_TRACE(std::string(moving.name) + " driving into " + still.name);
      GameObject* car = TriggerCar("Car", 0, still, true);
      GameObject* bus = TriggerCar("Bus", -10, moving, true);
      auto* carProbe = car->AddComponent<EventProbe>();
      auto* busProbe = bus->AddComponent<EventProbe>();
      // The car stands long enough to settle in the broadphase before the bus arrives.
      Engine::TickFrames(20);
      bus->AddComponent<Slider>();
      Engine::TickFrames(90);  // 9 units on: overlapping
      EXPECT_EQ(carProbe->triggers, std::vector<std::string>{"enter:Bus"});
      EXPECT_EQ(busProbe->triggers, std::vector<std::string>{"enter:Car"});
      Engine::TickFrames(100);  // and out the other side
      EXPECT_EQ(carProbe->triggers, (std::vector<std::string>{"enter:Bus", "exit:Bus"}));
      DestroyImmediate(car);
      DestroyImmediate(bus);
      Engine::Tick();
    }
  }
}

TEST_F(PhysicsFixture, TwoMovingTriggersMeetHeadOn) {
  const Holder kinematicRaised{"kinematic raised", true, true};
  GameObject* bus = TriggerCar("Bus", -8, kinematicRaised, true);
  GameObject* car = TriggerCar("Car", 8, kinematicRaised, true);
  auto* busProbe = bus->AddComponent<EventProbe>();
  bus->AddComponent<Slider>();
  car->AddComponent<Slider>()->speed = -5;
  ASSERT_TRUE(TickUntil(120, [&] { return !busProbe->triggers.empty(); }));
  EXPECT_EQ(busProbe->triggers, std::vector<std::string>{"enter:Car"});
}
