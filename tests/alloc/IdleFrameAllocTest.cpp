#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "core/Core.h"
#include "core/MsgType.h"
#include "core/TimeManager.h"
#include "platform/core/Engine.h"

#include "tests/support/CountingNew.h"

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

  const long before = CountingNew::allocations();
  eng::Engine::TickFrames(300);
  const long during = CountingNew::allocations() - before;
  EXPECT_EQ(during, 0) << "allocations over 300 idle frames";
  EXPECT_GT(fired, 50) << "the timers kept firing";
  EXPECT_GT(raiser->heard, 300) << "the slot kept being raised";

  TimeManager::ClearInvoke();
  eng::Engine::Shutdown();
}

TEST(IdleFrames, TheCounterSeesAllocations) {
  const long before = CountingNew::allocations();
  int* volatile p = new int(3);  // volatile: the pair may not be optimised away
  delete p;
  EXPECT_EQ(CountingNew::allocations() - before, 1);
}

}  // namespace
