/*
 * Checks the object model from creation to destruction: callback order, waking through parents,
 * copying of object trees, delayed destroy and reading of JSON templates, plus the Euler angle
 * convention. A Probe component records its callbacks in a shared list that the fixture clears
 * after Engine::Init. Its reflected fields are a text, a float, a byte and an object reference, so
 * the same component serves the copy test and the template cases.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"

using namespace eng;

namespace {

std::vector<std::string> g_events;

class Probe : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    // Template JSON must use exactly these names; a key such as "sped" is an error and is not
    // skipped.
    f.Add("label", &Probe::label).Add("speed", &Probe::speed).Add("other", &Probe::other).Add("seats", &Probe::seats);
  }
  std::string label = "p";
  float speed = 1;
  // Holds 0 to 255. Templates must reject 300 and -1, which a plain cast would turn into 44 and
  // 255.
  uint8_t seats = 0;
  Ref<GameObject> other;
  void Awake() override { g_events.push_back(label + ":Awake"); }
  void OnEnable() override { g_events.push_back(label + ":OnEnable"); }
  void Start() override { g_events.push_back(label + ":Start"); }
  void Update() override { g_events.push_back(label + ":Update"); }
  void OnDisable() override { g_events.push_back(label + ":OnDisable"); }
  void OnDestroy() override { g_events.push_back(label + ":OnDestroy"); }
};
ENG_REGISTER_COMPONENT(Probe);

struct EngineFixture : ::testing::Test {
  void SetUp() override {
    Engine::Init();
    g_events.clear();
  }
  void TearDown() override { Engine::Shutdown(); }
};

}  // namespace

TEST_F(EngineFixture, LifecycleRunsInOrder) {
  GameObject* g = GameObject::Create("a");
  auto* p = g->AddComponent<Probe>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
  Engine::Tick();
  EXPECT_EQ(g_events.back(), "p:Update");
  // Adding the component logged entries 0 and 1, so the first tick puts Start at 2 and Update
  // after it.
  EXPECT_EQ(g_events[2], "p:Start");
  g->SetActive(false);
  EXPECT_EQ(g_events.back(), "p:OnDisable");
  Ref<Probe> ref = p;
  Destroy(g);
  EXPECT_TRUE(ref);  // gone only at the end of the frame
  Engine::Tick();
  EXPECT_FALSE(ref);
  // OnDisable was logged when the object was deactivated, so destroying it adds only OnDestroy.
  EXPECT_EQ(g_events.back(), "p:OnDestroy");
}

TEST_F(EngineFixture, InactiveObjectWakesWhenActivated) {
  GameObject* parent = GameObject::Create("parent");
  parent->SetActive(false);
  GameObject* child = GameObject::Create("child", parent->transform());
  child->AddComponent<Probe>();
  // The child is active itself, but an inactive parent holds back even Awake.
  EXPECT_TRUE(g_events.empty());
  parent->SetActive(true);
  EXPECT_EQ(g_events, (std::vector<std::string>{"p:Awake", "p:OnEnable"}));
}

TEST_F(EngineFixture, InstantiateCopiesFieldsAndRepointsInnerReferences) {
  GameObject* root = GameObject::Create("root");
  GameObject* inner = GameObject::Create("inner", root->transform());
  GameObject* outside = GameObject::Create("outside");
  auto* a = root->AddComponent<Probe>();
  a->label = "a";
  a->speed = 7;
  a->other = inner;
  auto* b = inner->AddComponent<Probe>();
  b->other = outside;
  // glm's Quat takes w first, so this is the identity rotation.
  GameObject* copy = Instantiate(root, Vec3(1, 2, 3), Quat(1, 0, 0, 0));
  auto* ca = copy->GetComponent<Probe>();
  EXPECT_EQ(ca->speed, 7);
  // "inner" lies within the copied tree, so the copy refers to its own "inner". "outside" does
  // not, so the copy keeps pointing at the same object.
  EXPECT_EQ(ca->other.get(), copy->transform()->Find("inner")->gameObject());
  EXPECT_EQ(copy->transform()->Find("inner")->gameObject()->GetComponent<Probe>()->other.get(), outside);
  EXPECT_EQ(copy->transform()->position(), Vec3(1, 2, 3));
}

TEST_F(EngineFixture, DelayedDestroyWaitsForGameTime) {
  GameObject* g = GameObject::Create("g");
  Ref<GameObject> ref = g;
  Destroy(g, 0.5f);
  Engine::TickFrames(20);  // 1/3 s at 60 fps
  EXPECT_TRUE(ref);
  // 40 frames make 0.67 s in all, past the 0.5 s delay.
  Engine::TickFrames(20);
  EXPECT_FALSE(ref);
}

TEST_F(EngineFixture, TemplateErrorsNameTheFileAndThePlace) {
  struct Case {
    const char* json;
    const char* expect;
  };
  // Each case expects the full message. An unknown type is placed by its index, components[0]; for
  // a known type the component's name and, for a bad value, its field are given.
  const Case cases[] = {
      {R"({"name":"Bus","children":[{"name":"Door","components":[{"type":"NoSuchThing"}]}]})",
       "Bus.json: Bus/Door components[0]: unknown component type 'NoSuchThing'"},
      {R"({"name":"Bus","components":[{"type":"Probe","sped":3}]})", "Bus.json: Bus Probe: unknown field 'sped'"},
      {R"({"name":"Bus","components":[{"type":"Probe","other":"Nope"}]})",
       "Bus.json: Bus Probe.other: reference 'Nope' points at nothing"},
      {R"({"name":"Bus","components":[{"type":"Probe","speed":"fast"}]})",
       "Bus.json: Bus Probe.speed: expected a number"},
      {R"({"name":"Bus","components":[{"type":"Probe","seats":300}]})",
       "Bus.json: Bus Probe.seats: number out of range"},
      {R"({"name":"Bus","components":[{"type":"Probe","seats":-1}]})",
       "Bus.json: Bus Probe.seats: number out of range"},
  };
  for (const Case& c : cases) {
    try {
      Templates::Parse(c.json, "Bus.json");
      // Reached only if Parse did not throw; the loop then goes on with the remaining cases.
      ADD_FAILURE() << "no error for " << c.json;
    } catch (const ContentError& e) {
      EXPECT_EQ(std::string(e.what()), c.expect);
    }
  }
}

TEST_F(EngineFixture, TemplateReferencesResolveInsideTheFile) {
  GameObject* t = Templates::Parse(
      R"({"name":"Bus","components":[{"type":"Probe","label":"bus","other":"Door/GetIn"}],
          "children":[{"name":"Door","children":[{"name":"GetIn"}]}]})",
      "Bus.json");
  EXPECT_TRUE(t->isTemplate());
  EXPECT_TRUE(g_events.empty()) << "templates never wake";
  GameObject* bus = Instantiate(t);
  // The path "Door/GetIn" leaves out the root's own name, and the copy's reference leads into the
  // copy, not back into the template.
  EXPECT_EQ(bus->GetComponent<Probe>()->other.get(), bus->transform()->Find("Door/GetIn")->gameObject());
  // The label in the line shows that fields are filled in before Awake runs.
  EXPECT_EQ(g_events.front(), "bus:Awake");
}

TEST(Math, EulerConvention) {
  // +90 about Y turns forward into right; the getter answers in [0, 360).
  const Quat q = Euler(0, 90, 0);
  const Vec3 f = q * kForward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  EXPECT_NEAR(f.z, 0, 1e-5);
  const Vec3 e = EulerAngles(Euler(10, -30, 20));
  EXPECT_NEAR(e.x, 10, 1e-3);
  // -30 comes back as 360 - 30 = 330.
  EXPECT_NEAR(e.y, 330, 1e-3);
  EXPECT_NEAR(e.z, 20, 1e-3);
}
