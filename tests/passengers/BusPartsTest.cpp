// The bus's swelling, the crowd's ragdoll reactions and the level decorations.
#include "tests/passengers/PassengerFixture.h"

#include "bus/AutoRotater.h"
#include "bus/PuppetInCrowd.h"
#include "bus/SkewerAutoRoller.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Ragdoll.h"
#include "platform/render/Shader.h"

namespace {

// Boardings run first, then get-offs, and the limits apply at each step, not to the sum: twelve
// boardings stop at 0.5 and one get-off gives 0.45, while capping only the net eleven steps would
// give 0.5.
struct SwellCase {
  const char* name;
  int boardings;
  int getOffs;
  float desire;
};

// With (0.5, 10, 0.3) one step is 0.05 and the ratio stays within 0 … 0.5.
const SwellCase kSwell[] = {
    {"OneBoarding", 1, 0, 0.05f},
    {"TwelveBoardingsCapAtTheLargest", 12, 0, 0.5f},
    {"ThenOneGetOff", 12, 1, 0.45f},
    {"GetOffsNeverGoBelowZero", 2, 5, 0.0f},
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class Swelling : public PassengerFixture, public ::testing::WithParamInterface<SwellCase> {};

}  // namespace

TEST_P(Swelling, RatioStepsAndEasesIntoTheRendererValue) {
  const SwellCase c = GetParam();
  // Planting 9 first shows that the 0 read below was written while the bus was made and is not
  // just the default.
  eng::Shader::SetGlobalFloat("_BusExpendRatio", 9);
  Bus* bus = MakeBus(0);
  BusExpendablePart* e = bus->expender();
  EXPECT_FLOAT_EQ(eng::Shader::GetGlobalFloat("_BusExpendMax"), 3) << "the reach is handed over at creation";
  EXPECT_FLOAT_EQ(eng::Shader::GetGlobalFloat("_BusExpendRatio"), 0);
  for (int i = 0; i < c.boardings; ++i) bus->OneAboard();
  for (int i = 0; i < c.getOffs; ++i) bus->OneUnaboard();
  EXPECT_NEAR(e->desireRatio(), c.desire, 1e-5f);
  // 0.15 s is 9 frames, half of the easing time. The 0.2 s below brings the total to 0.35 s, past
  // its end, so the current ratio must then have reached the target.
  Play(0.15f);
  if (c.desire > 0) {
    EXPECT_GT(e->curRatio(), 0) << "eases over 0.3 s";
  }
  Play(0.2f);
  EXPECT_NEAR(e->curRatio(), c.desire, 1e-5f);
  EXPECT_NEAR(eng::Shader::GetGlobalFloat("_BusExpendRatio"), c.desire, 1e-5f);
  const eng::Vec4 anchor = eng::Shader::GetGlobalVector("_BusExpendAnchorPos");
  EXPECT_EQ(anchor, eng::Vec4(0, 1.5f, 0, 0)) << "the centre, with w = 0";
}

// The case name becomes part of the test name, so each must be unique and use only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, Swelling, ::testing::ValuesIn(kSwell),
                         [](const auto& info) { return info.param.name; });

namespace {

// A crowd person with a ragdoll standing at `pos`; `bodies` of its 11 bodies are kept.
PuppetInCrowd* CrowdPerson(const eng::Vec3& pos, size_t bodies) {
  // The box is 2 high and raised by 1, so `pos` is where the feet are, not the centre.
  eng::GameObject* g = PassengerFixture::Box("Person", pos + eng::Vec3(0, 1, 0), {0.8f, 2, 0.8f}, true);
  g->tag = "Enemy";
  auto* person = g->AddComponent<PuppetInCrowd>();
  eng::Engine::Tick();
  eng::Ragdoll* r = person->ragdoll();
  // ASSERT_NE cannot be used in a function that returns a value, so the loop below tests the
  // pointer again. That loop also needs the immediate destroy: the list must shrink on each pass
  // or it would not end.
  EXPECT_NE(r, nullptr);
  while (r && r->rigidbodies().size() > bodies) eng::DestroyImmediate(r->rigidbodies().back()->gameObject());
  return person;
}

// The ragdoll's momentum: its joints only shift it between bodies, a push from outside changes it.
float Momentum(eng::Ragdoll* r) {
  // Vectors are summed before the length is taken, so opposite motions cancel: two equal bodies at
  // +3 and −3 give 0, where adding speeds would give 6.
  eng::Vec3 p(0);
  for (eng::Rigidbody* rb : r->rigidbodies()) p += rb->mass() * rb->velocity();
  return glm::length(p);
}

}  // namespace

TEST_F(PassengerFixture, CrowdRagdollIsPushedOnlyOnceItHasTenBodies) {
  // Gravity is an outside push too and would give both ragdolls momentum of their own.
  eng::Physics::SetGravity(eng::Vec3(0));
  // Floating clear of the ground, so only the crash could move them.
  ExpressGlobal::lastCrashPos = {4, 6, -1};
  // The two stand 4 units either side of the crash at x = 4, so the number of bodies is what sets
  // them apart.
  PuppetInCrowd* full = CrowdPerson({0, 5, 0}, 11);
  PuppetInCrowd* partial = CrowdPerson({8, 5, 0}, 8);
  ASSERT_EQ(partial->ragdoll()->rigidbodies().size(), 8u);
  full->OnHit(eng::Vec3(0));
  partial->OnHit(eng::Vec3(0));
  // Going limp does not wait for the bodies; only the push does, and needCrash stays set until it
  // has happened.
  EXPECT_TRUE(partial->ragdoll()->bodyActive());
  Play(0.3f);
  EXPECT_FALSE(full->needCrash());
  EXPECT_GT(Momentum(full->ragdoll()), 20) << "pushed away from the crash";
  EXPECT_TRUE(partial->needCrash()) << "keeps waiting for its tenth body";
  EXPECT_LT(Momentum(partial->ragdoll()), 0.01f) << "never pushed";
}

// Records which enemies a moving trigger meets.
class HitProbe : public eng::Component {
 public:
  int hits = 0;
  void OnTriggerEnter(eng::Collider& other) override {
    if (other.gameObject()->CompareTag("Enemy")) ++hits;
  }
};

TEST_F(PassengerFixture, HitCrowdPersonSwitchesItsColliderOffSoItCannotBeHitTwice) {
  PuppetInCrowd* person = CrowdPerson({0, 0, 0}, 11);
  // The raw pointer cannot tell that its object is gone. The Ref turns false then, so only the Ref
  // is used once time has passed.
  const eng::Ref<PuppetInCrowd> ref(person);
  eng::GameObject* front = Box("BusFront", {0, 1, -4}, {2, 2, 1}, true);
  front->AddComponent<eng::Rigidbody>()->SetKinematic(true);
  auto* probe = front->AddComponent<HitProbe>();
  const auto sweep = [&](float from, float to) {
    // A step of 0.2 is well below the probe's depth of 1, so it cannot jump over the person
    // between two frames.
    for (float z = from; z <= to; z += 0.2f) {
      front->transform()->SetPosition({0, 1, z});
      eng::Engine::Tick();
    }
  };
  sweep(-4, 4);
  ASSERT_EQ(probe->hits, 1);
  person->OnHit(eng::Vec3(0));
  EXPECT_FALSE(person->gameObject()->GetComponent<eng::Collider>()->enabled());
  sweep(-4, 4);
  EXPECT_EQ(probe->hits, 1) << "a second pass meets nothing";
  // The second sweep already took about 0.7 s after the hit, so this ends near 4.7 s and the next
  // half second near 5.2 s, on either side of the 5 s limit.
  Play(4.0f);
  EXPECT_TRUE(ref) << "still there before 5 s";
  Play(0.5f);
  EXPECT_FALSE(ref) << "gone 5 s after the hit";
}

TEST_F(PassengerFixture, AutoRotaterHoldsStillWhileTrafficIsFrozenAndCarriesOnFromThere) {
  eng::GameObject* g = eng::GameObject::Create("Windmill");
  auto* rot = g->AddComponent<AutoRotater>();
  rot->from = {0, 0, 0};
  rot->to = {0, 360, 0};
  rot->duration = 4;
  const auto yaw = [&] { return g->transform()->localEulerAngles().y; };
  // 360 degrees in 4 s is 90 a second, or 1.5 a frame, so the tolerances here allow for a frame or
  // two.
  Play(1);
  EXPECT_NEAR(yaw(), 90, 2);
  VehicleBase::freeze = true;
  // A few frames pass before the angle is noted, so the rotater has had time to see the freeze.
  Play(0.1f);
  const float held = yaw();
  Play(1);
  EXPECT_FLOAT_EQ(yaw(), held) << "paused while frozen";
  EXPECT_FALSE(rot->isTurning());
  VehicleBase::freeze = false;
  Play(1);
  EXPECT_NEAR(yaw(), held + 90, 3) << "continues from where it stopped";
  // Turning time now adds up to about 4.5 s, more than one duration of 4 s, so it must have
  // started another round.
  Play(2.5f);
  EXPECT_TRUE(rot->isTurning()) << "loops without end";
}

TEST_F(PassengerFixture, RollersCreatedAtDifferentTimesTurnInStep) {
  eng::GameObject* a = eng::GameObject::Create("RollerA");
  a->AddComponent<SkewerAutoRoller>();
  // The second roller is made 24 frames after the first. Were each to count from its own creation,
  // they would stay apart by that much.
  Play(0.4f);
  eng::GameObject* b = eng::GameObject::Create("RollerB");
  b->transform()->SetPosition({5, 0, 0});
  b->AddComponent<SkewerAutoRoller>();
  eng::Engine::Tick();
  eng::Quat last = a->transform()->rotation();
  int turned = 0;
  for (int i = 0; i < 60; ++i) {
    eng::Engine::Tick();
    // One rotation times the inverse of the other is the turn between them, which is close to zero
    // when they are in step.
    EXPECT_LT(glm::angle(a->transform()->rotation() * glm::inverse(b->transform()->rotation())), 1e-4f);
    if (glm::angle(a->transform()->rotation() * glm::inverse(last)) > 1e-3f) ++turned;
    last = a->transform()->rotation();
  }
  EXPECT_GT(turned, 50) << "they keep turning";
  b->GetComponent<SkewerAutoRoller>()->Rolling(false);
  const eng::Quat stopped = b->transform()->rotation();
  Play(0.2f);
  EXPECT_EQ(b->transform()->rotation(), stopped) << "a roller switched off stays put";
}
