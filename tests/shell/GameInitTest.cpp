/*
 * Checks that GameInit keeps a single instance in charge, and that it applies the device settings
 * and starts the models on the first tick, not when the component is added.
 */
#include "platform/core/Reflect.h"
#include "shell/GameInit.h"
#include "tests/shell/ShellFixture.h"

namespace {
struct StartProbe : eng::Component {
  static inline int started = 0;
  void Start() override { ++started; }
};
}  // namespace

using StartUp = ShellFixture;

TEST_F(StartUp, ASecondGameInitRemovesItsOwnObjectAndLeavesTheFirstInCharge) {
  eng::GameObject* first = eng::GameObject::Create("GameInit");
  first->AddComponent<GameInit>();
  eng::GameObject* second = eng::GameObject::Create("GameInit again");
  second->AddComponent<GameInit>();
  second->AddComponent<StartProbe>();
  // The Ref tells whether the object still exists after the tick, when the plain pointer second
  // can no longer be used.
  eng::Ref<eng::GameObject> gone = second;
  StartProbe::started = 0;
  eng::Engine::Tick();
  EXPECT_FALSE(gone);
  EXPECT_EQ(StartProbe::started, 0) << "nothing on the second object runs";
  EXPECT_EQ(GameInit::inst(), first->GetComponent<GameInit>());
}

TEST_F(StartUp, GameInitSetsTheDeviceAndStartsTheModelsWhenItStarts) {
  // These three start from values other than the expected ones, so the checks on them prove a
  // change.
  eng::Application::targetFrameRate = 30;
  eng::Application::sleepTimeout = 0;
  eng::Application::multiTouchEnabled = true;
  eng::GameObject::Create("GameInit")->AddComponent<GameInit>();
  EXPECT_EQ(eng::Application::targetFrameRate, 30) << "nothing happens before start";
  eng::Engine::Tick();
  EXPECT_EQ(eng::Application::targetFrameRate, 60);
  EXPECT_EQ(eng::Application::sleepTimeout, -1);
  EXPECT_FALSE(eng::Application::multiTouchEnabled);
  EXPECT_TRUE(eng::Application::portrait);
  EXPECT_TRUE(eng::Prefs::HasKey("daily_reset"));
}
