#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/Core.h"
#include "core/FxPlayer.h"
#include "core/MsgType.h"
#include "core/TimeManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIShape.h"
#include "platform/ui/UITextField.h"
#include "platform/ui/UIWindow.h"
#include "tests/support/ToneWav.h"

#include "platform/core/CountingNew.h"

namespace {

struct Idle : eng::Component {};

struct Busy : eng::Component {
  float t = 0;
  void Update() override { t += eng::Time::deltaTime; }
  void LateUpdate() override { t *= 0.5f; }
  void FixedUpdate() override { t += 1; }
};

// Listens to a slot and raises it from its update, as game code does.
struct Raiser : eng::Component {
  int heard = 0;
  void Awake() override { MsgType::MONEY_CHANGE += calleeInt2Void::Of(this, &Raiser::OnMoney); }
  void OnDestroy() override { MsgType::MONEY_CHANGE -= calleeInt2Void::Of(this, &Raiser::OnMoney); }
  void OnMoney(int v) { heard += v; }
  void Update() override {
    if (MsgType::MONEY_CHANGE) MsgType::MONEY_CHANGE(1);
  }
};

TEST(IdleFrames, NothingIsAllocatedWhenNothingIsMadeOrDestroyed) {
  eng::Engine::Init();
  eng::GameObject::Create("Core")->AddComponent<Core>();
  int fired = 0;
  TimeManager::Add(0.05f, calleeVoid([&fired] { ++fired; }), true);
  TimeManager::Add(0.5f, calleeVoid([&fired] { ++fired; }), 0, nullptr);
  for (int i = 0; i < 300; ++i) {
    eng::GameObject* g = eng::GameObject::Create("idle");
    g->AddComponent<Idle>();
    eng::GameObject::Create("busy", g->transform())->AddComponent<Busy>();
  }
  auto* raiser = eng::GameObject::Create("raiser")->AddComponent<Raiser>();
  eng::Engine::TickFrames(30);  // starts, list growth and first firings settle here

  const long before = eng::HeapCount::allocations();
  eng::Engine::TickFrames(300);
  const long during = eng::HeapCount::allocations() - before;
  EXPECT_EQ(during, 0) << "allocations over 300 idle frames";
  EXPECT_GT(fired, 50) << "the timers kept firing";
  EXPECT_GT(raiser->heard, 300) << "the slot kept being raised";

  TimeManager::ClearInvoke();
  eng::Engine::Shutdown();
}

struct CountingWindow : eng::UIWindow {
  int updates = 0;
  void OnUpdate() override { ++updates; }
};

// A window on the UI root: its update, the timers, the transitions and the draw list reuse what they have.
TEST(IdleFrames, AWindowOnTheUIRootAllocatesNothing) {
  eng::Engine::Init();
  eng::UIRoot& root = eng::UIRoot::inst();
  root.touchReadsInput = false;
  auto* pane = new eng::UIComponent();
  pane->SetSize(400, 300);
  auto* back = new eng::UIShape();
  back->SetSize(400, 300);
  back->DrawRect(2, {1, 1, 1, 1}, {0.2f, 0.2f, 0.2f, 1});
  pane->AddChild(back);
  auto* label = new eng::UITextField();
  label->SetText("Money 120");
  pane->AddChild(label);
  auto* window = new CountingWindow();
  window->SetContentPane(pane);
  window->Show();
  eng::Engine::TickFrames(10);  // shown, laid out, lists grown

  const long before = eng::HeapCount::allocations();
  eng::Engine::TickFrames(60);
  EXPECT_EQ(eng::HeapCount::allocations() - before, 0) << "allocations in 60 UI frames";
  EXPECT_GE(window->updates, 60) << "the window was updated every frame";
  EXPECT_GT(root.drawList().size(), 0u) << "the window was drawn";
  eng::Engine::Shutdown();
}

TEST(IdleFrames, TheCounterSeesAllocations) {
  const long before = eng::HeapCount::allocations();
  int* volatile p = new int(3);  // volatile: the pair may not be optimised away
  delete p;
  EXPECT_EQ(eng::HeapCount::allocations() - before, 1);
}

}  // namespace

// Effects and sound in steady play: pooled particle effects played again and again, a looping
// voice whose volume and pitch change every frame, and one-shots over it.
namespace {

std::shared_ptr<eng::AudioClip> Tone(const char* name, float seconds) {
  return eng::AudioClip::FromWav(tonewav::Tone(175, seconds, 8000), name);
}

}  // namespace

TEST(EffectFrames, PooledEffectsAndAChangingLoopAllocateNothing) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  eng::AudioDevice& device = eng::Audio::Device();
  device.StartRecording();  // the mix is made as a listener would hear it (a minute is reserved)
  auto* engine = eng::GameObject::Create("Sound")->AddComponent<eng::AudioSource>();
  engine->clip = Tone("engine", 1);
  engine->loop = true;
  engine->Play();
  auto chime = Tone("chime", 0.2f);
  FxPlayer::Prepare();
  auto frame = [&](int i) {
    engine->SetPitch(0.8f + 0.01f * static_cast<float>(i % 100));
    engine->SetVolume(0.3f + 0.002f * static_cast<float>(i % 100));
    if (i % 20 == 0) FxPlayer::Play(static_cast<FxKind>((i / 20) % static_cast<int>(FxKind::Count)), {0, 0, 0});
    if (i % 15 == 0) device.Play(chime, -1, false, 0.5f);
    eng::Engine::Tick();
  };
  for (int i = 0; i < 600; ++i) frame(i);  // the play history fills and the pools warm up
  const long before = eng::HeapCount::allocations();
  for (int i = 0; i < 300; ++i) frame(i);
  const long during = eng::HeapCount::allocations() - before;
  EXPECT_EQ(during, 0) << "allocations over 300 frames of effects and sound";
  EXPECT_EQ(FxPlayer::pooled(FxKind::Crash), FxPlayer::POOL) << "the pools do not grow";
  EXPECT_GT(FxPlayer::particles(FxKind::Crash) + FxPlayer::particles(FxKind::TollCoins), 0);
  eng::Engine::Shutdown();
}
