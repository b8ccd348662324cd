/*
 * Checks which callbacks components receive, and in what order, as objects are created, disabled,
 * destroyed and carried across scene loads, and how failed loads are reported. Hooks components
 * append "label:Event" lines to one shared list, which the tests compare whole or search by
 * position. Each test runs between Engine::Init and Engine::Shutdown and advances frames itself
 * with Tick or TickFrames, so it can look at the state between two frames. Tests that need content
 * write JSON into a temporary directory and point the content path there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

// Holds lines in call order. Tests clear it again once their own setup has logged, so that only
// the step under test is left to compare.
std::vector<std::string> g_log;

class Hooks : public Component {
 public:
  // Lets scene and template JSON set the label by key: {"type":"Hooks","label":"fromA"} yields
  // lines such as "fromA:OnDestroy".
  template <class F>
  static void Reflect(F& f) {
    f.Add("label", &Hooks::label);
  }
  // Read at each callback, so a label changed after Awake shows only in later lines.
  std::string label = "h";
  void Awake() override { g_log.push_back(label + ":Awake"); }
  void OnEnable() override { g_log.push_back(label + ":OnEnable"); }
  void Start() override { g_log.push_back(label + ":Start"); }
  void Update() override { g_log.push_back(label + ":Update"); }
  void OnDisable() override { g_log.push_back(label + ":OnDisable"); }
  void OnDestroy() override { g_log.push_back(label + ":OnDestroy"); }
  void OnApplicationPause(bool p) override { g_log.push_back(label + (p ? ":Pause" : ":Resume")); }
  void OnApplicationFocus(bool f) override { g_log.push_back(label + (f ? ":Focus" : ":Blur")); }
  void OnApplicationQuit() override { g_log.push_back(label + ":Quit"); }
};
ENG_REGISTER_COMPONENT(Hooks);

// Returns the component, not the object, which is named after the label. Under an active parent
// chain Awake and OnEnable are already logged when this returns.
Hooks* MakeHooks(const std::string& label, Transform* parent = nullptr) {
  GameObject* g = GameObject::Create(label, parent);
  g->SetActive(false);  // so the label is set before Awake
  auto* h = g->AddComponent<Hooks>();
  h->label = label;
  g->SetActive(true);
  return h;
}

// Creates another object from its Update, once.
class Spawner : public Component {
 public:
  void Update() override {
    if (done) return;
    // Without this flag every Update would add one more object labelled "late", and the log lines
    // could no longer be tied to a single object.
    done = true;
    MakeHooks("late");
  }
  bool done = false;
};

bool Has(const std::string& line) { return std::find(g_log.begin(), g_log.end(), line) != g_log.end(); }
// Gives the first position, or -1 when the line is absent. As -1 is below every real position, the
// Start order test asserts a position of at least 0 before comparing.
int IndexOf(const std::string& line) {
  auto it = std::find(g_log.begin(), g_log.end(), line);
  return it == g_log.end() ? -1 : static_cast<int>(it - g_log.begin());
}

struct Lifecycle : ::testing::Test {
  // Taken when the fixture is built, before Content can change the path, so TearDown has the right
  // value to restore.
  fs::path original = Paths::ContentDir();
  // The process id keeps test processes running side by side out of each other's files. The
  // directory exists only once Content has been called; remove_all accepts a missing one.
  fs::path dir = fs::temp_directory_path() / ("ff_lifecycle_" + std::to_string(::getpid()));
  void SetUp() override {
    Engine::Init();
    g_log.clear();
  }
  void TearDown() override {
    Engine::Shutdown();
    Paths::SetContentDir(original);
    fs::remove_all(dir);
  }
  void Content(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // anything loads it.
    std::ofstream(dir / rel) << text;
    Paths::SetContentDir(dir);
  }
};

TEST_F(Lifecycle, ApplicationEventsReachActiveEnabledComponents) {
  MakeHooks("a");
  Hooks* off = MakeHooks("off");
  off->SetEnabled(false);
  GameObject* asleep = MakeHooks("asleep")->gameObject();
  asleep->SetActive(false);
  // Drops the OnDisable lines that switching off "off" and "asleep" has just logged.
  g_log.clear();
  Engine::SendApplicationPause(true);
  Engine::SendApplicationFocus(false);
  Engine::SendApplicationFocus(true);
  Engine::SendApplicationPause(false);
  Engine::SendApplicationQuit();
  // Comparing the whole list also proves that the disabled component and the inactive object
  // received nothing.
  EXPECT_EQ(g_log, (std::vector<std::string>{"a:Pause", "a:Blur", "a:Focus", "a:Resume", "a:Quit"}));
  EXPECT_TRUE(Application::quitRequested);
  EXPECT_FALSE(Application::isPaused);
}

TEST_F(Lifecycle, ApplicationEventSurvivesAHandlerThatDestroysOthers) {
  class Killer : public Component {
   public:
    Ref<GameObject> victim;
    void OnApplicationPause(bool) override { DestroyImmediate(victim.get()); }
  };
  GameObject* g = GameObject::Create("killer");
  Hooks* victim = MakeHooks("victim");
  // The killer object is older than the victim object, but its component is added later. The
  // expectation below needs the killer's handler to run before the victim's turn comes.
  g->AddComponent<Killer>()->victim = victim->gameObject();
  g_log.clear();
  Engine::SendApplicationPause(true);
  EXPECT_FALSE(Has("victim:Pause")) << "a component destroyed during the event gets no call";
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrameAndReachesChildren) {
  Hooks* parent = MakeHooks("parent");
  Hooks* child = MakeHooks("child", parent->transform());
  Ref<Hooks> refChild = child;
  Ref<GameObject> refParent = parent->gameObject();
  // Gets Start and the first Update out of the way before the log is cleared.
  Engine::Tick();
  g_log.clear();
  Destroy(parent->gameObject());
  Destroy(parent->gameObject());  // twice is harmless
  EXPECT_TRUE(IsDestroyQueued(parent->gameObject()));
  // From the next Tick on, the plain pointers dangle; only the Ref handles may still be asked.
  EXPECT_TRUE(refChild);
  Engine::Tick();
  EXPECT_FALSE(refParent);
  EXPECT_FALSE(refChild);
  EXPECT_TRUE(Has("parent:Update")) << "the frame of the destroy still runs it";
  EXPECT_LT(IndexOf("child:OnDisable"), IndexOf("child:OnDestroy"));
  EXPECT_LT(IndexOf("parent:OnDisable"), IndexOf("parent:OnDestroy"));
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "parent:OnDestroy"), 1);
}

TEST_F(Lifecycle, DestroyingAComponentKeepsItsObject) {
  Hooks* h = MakeHooks("h");
  Ref<GameObject> obj = h->gameObject();
  Ref<Hooks> comp = h;
  Destroy(h);
  EXPECT_TRUE(obj->GetComponent<Hooks>()) << "until the end of the frame";
  Engine::Tick();
  EXPECT_FALSE(comp);
  // Stops here if the object went with its component, since the next line goes through the handle.
  ASSERT_TRUE(obj);
  EXPECT_EQ(obj->GetComponent<Hooks>(), nullptr);
}

TEST_F(Lifecycle, DestroyImmediateIsAtOnceAndDelayedDestroyFollowsGameTime) {
  Hooks* h = MakeHooks("now");
  Ref<Hooks> ref = h;
  DestroyImmediate(h->gameObject());
  EXPECT_FALSE(ref);
  EXPECT_LT(IndexOf("now:OnDisable"), IndexOf("now:OnDestroy"));

  Hooks* later = MakeHooks("later");
  Ref<Hooks> refLater = later;
  Destroy(later->gameObject(), 1.0f);
  Time::timeScale = 0;  // paused game time holds a delayed destroy
  Engine::TickFrames(120);
  EXPECT_TRUE(refLater);
  Time::timeScale = 1;
  // The delay is 60 frames at 60 fps. The 120 paused frames add nothing, 59 frames make about 0.98
  // s, and two more pass 1 s with a frame to spare for rounding.
  Engine::TickFrames(59);
  EXPECT_TRUE(refLater);
  Engine::TickFrames(2);
  EXPECT_FALSE(refLater);
}

TEST_F(Lifecycle, ObjectMadeDuringAFrameStartsBeforeItsFirstUpdate) {
  GameObject::Create("spawner")->AddComponent<Spawner>();
  Engine::Tick();
  EXPECT_TRUE(Has("late:Awake")) << "created at once";
  EXPECT_FALSE(Has("late:Update")) << "no update in the frame that made it, after the update pass began";
  Engine::Tick();
  ASSERT_GE(IndexOf("late:Start"), 0);
  EXPECT_LT(IndexOf("late:Start"), IndexOf("late:Update"));
  EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "late:Start"), 1);
}

TEST_F(Lifecycle, SceneLoadKeepsOnlyPersistentObjects) {
  Content("Scenes/A.json",
          R"({"name":"A","objects":[{"name":"fromA","components":[{"type":"Hooks","label":"fromA"}]}]})");
  Content("Scenes/B.json",
          R"({"name":"B","objects":[{"name":"fromB","components":[{"type":"Hooks","label":"fromB"}]}]})");
  ASSERT_TRUE(LoadScene("Scenes/A.json"));
  EXPECT_EQ(ActiveSceneName(), "A");
  Hooks* keeper = MakeHooks("keeper");
  Hooks* keptChild = MakeHooks("keptChild", keeper->transform());
  // Called on the child, so the survival of "keeper" below shows that the mark climbs to the root.
  DontDestroyOnLoad(keptChild->gameObject());  // marks the whole tree from its root
  Ref<GameObject> fromA = FindByName("fromA");
  ASSERT_TRUE(fromA);
  Engine::Tick();
  g_log.clear();

  ASSERT_TRUE(LoadScene("Scenes/B.json"));
  EXPECT_FALSE(fromA);
  EXPECT_TRUE(Has("fromA:OnDestroy"));
  EXPECT_TRUE(Ref<Hooks>(keeper));
  EXPECT_TRUE(Ref<Hooks>(keptChild));
  // Persistent objects are not switched off and on again during the change of scene.
  EXPECT_FALSE(Has("keeper:OnDisable"));
  EXPECT_TRUE(FindByName("fromB"));
  EXPECT_EQ(ActiveSceneName(), "B");

  // A broken scene file: error naming it, and the old scene is gone all the same.
  Content("Scenes/Broken.json", R"({"name":"Broken","objects":[{"name":"x","components":[{"type":"Nope"}]}]})");
  LogCapture log;
  EXPECT_FALSE(LoadScene("Scenes/Broken.json"));
  EXPECT_TRUE(log.Contains("Scenes/Broken.json")) << (log.lines().empty() ? "" : log.lines()[0].second);
  EXPECT_FALSE(FindByName("fromB"));
  EXPECT_TRUE(Ref<Hooks>(keeper));
}

TEST_F(Lifecycle, AsyncSceneLoadBuildsAnObjectPerFrameAndStartsTheSceneOnce) {
  Content("Scenes/A.json", R"({"name":"A","objects":[{"name":"a0"},{"name":"a1"},{"name":"a2"},{"name":"a3"}]})");
  int calls = 0;
  bool ok = false;
  auto op = LoadSceneAsync("Scenes/A.json");
  // Setting the callback after the call is early enough, because the load advances in the ticks
  // below.
  op->completed = [&](bool result) {
    ++calls;
    ok = result;
  };
  EXPECT_FALSE(FindByName("a0"));
  std::vector<float> seen;
  // The cap of 20 frames turns a load that never finishes into a failure instead of a hang.
  for (int i = 0; i < 20 && !op->isDone(); ++i) {
    Engine::Tick();
    seen.push_back(op->progress());
  }
  ASSERT_TRUE(op->isDone());
  // Read, four objects built (0.225 each), then the start.
  const std::vector<float> want = {0, 0.225f, 0.45f, 0.675f, 0.9f, 1};
  ASSERT_EQ(seen.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(seen[i], want[i], 1e-6f) << "frame " << i;
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(FindByName("a3"));
  EXPECT_EQ(ActiveSceneName(), "A");
  Engine::Tick();
  EXPECT_EQ(calls, 1);

  // A missing file fails once, and the old scene is gone all the same.
  LogCapture log;
  LoadSceneAsync("Scenes/Missing.json", [&](bool result) {
    ++calls;
    ok = result;
  });
  Engine::TickFrames(3);
  EXPECT_EQ(calls, 2);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(FindByName("a0"));
}

// Found by fuzzing: a scene loaded at once while another was being built over frames left the
// half-built objects in the slow load, which went on building on them after they were gone.
TEST_F(Lifecycle, ASceneLoadedAtOnceCallsOffTheOneBeingBuiltOverFrames) {
  Content("Scenes/Slow.json",
          R"({"name":"Slow","objects":[{"name":"s0"},{"name":"s1"},{"name":"s2","children":[{"name":"c"}]},
    {"name":"s3"}]})");
  Content("Scenes/Now.json", R"({"name":"Now","objects":[{"name":"n0"}]})");
  int calls = 0;
  // Starts as true, so that false can only come from the callback.
  bool ok = true;
  LoadSceneAsync("Scenes/Slow.json", [&](bool result) {
    ++calls;
    ok = result;
  });
  Engine::TickFrames(3);  // read, s0 and s1 built
  ASSERT_TRUE(LoadScene("Scenes/Now.json"));
  // The callback has already run inside LoadScene, with no tick in between.
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok) << "the slow load is called off";
  // The slow load would need three more frames for s2, s3 and the start, so five would reveal one
  // that was still going.
  Engine::TickFrames(5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(FindByName("n0"));
  EXPECT_FALSE(FindByName("s0"));
  EXPECT_FALSE(FindByName("s3"));
  EXPECT_EQ(ActiveSceneName(), "Now");
}

TEST_F(Lifecycle, BrokenTemplateFileIsNamedWithThePlaceInside) {
  Content("Resources/Prefabs/Bus.json",
          R"({"name":"Bus","children":[{"name":"Door","components":[{"type":"Hooks","lable":"x"}]}]})");
  // A template cached by an earlier load would otherwise be returned without reading this file.
  Templates::ClearCache();
  LogCapture log;
  EXPECT_EQ(Templates::Load("Prefabs/Bus"), nullptr);
  ASSERT_EQ(log.Count(LogLevel::Error), 1);
  const std::string& line = log.lines()[0].second;
  EXPECT_NE(line.find("Bus.json"), std::string::npos) << line;
  EXPECT_NE(line.find("Bus/Door"), std::string::npos) << line;
  EXPECT_NE(line.find("unknown field 'lable'"), std::string::npos) << line;
  const auto problems = CheckContent();
  // The content directory holds nothing but Bus.json, so its one bad field is the only problem to
  // find.
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("Bus/Door"), std::string::npos) << problems[0];
  Templates::ClearCache();
}

TEST_F(Lifecycle, WeakRefsForgetTheirTargetAndNeverMeetItsSuccessor) {
  GameObject* g = GameObject::Create("g");
  Hooks* h = g->AddComponent<Hooks>();
  Ref<GameObject> refObj = g;
  Ref<Hooks> refComp = h;
  // A handle to a derived component converts to one of its base and goes empty together with it.
  Ref<Component> asBase = refComp;
  EXPECT_TRUE(refComp == h);
  EXPECT_EQ(asBase.get(), h);
  DestroyImmediate(g);
  EXPECT_FALSE(refObj);
  EXPECT_FALSE(refComp);
  EXPECT_FALSE(asBase);
  EXPECT_EQ(refComp.get(), nullptr);
  // New objects may reuse the freed slots; old handles still resolve to nothing.
  for (int i = 0; i < 50; ++i) GameObject::Create("new")->AddComponent<Hooks>();
  EXPECT_FALSE(refObj);
  EXPECT_FALSE(refComp);
  Ref<Hooks> none;
  EXPECT_FALSE(none);
  EXPECT_FALSE(Ref<Hooks>(nullptr));
}

}  // namespace
