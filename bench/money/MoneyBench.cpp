// Frame cost of the park's money: a hundred notes flying to the player at once, two carried
// stacks of 40 notes swaying while their carriers walk, and heap allocations per frame of both
// (with a full hub lying about) once the pool is warm.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <vector>

#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "park/BusParkModel.h"
#include "park/MoneyItem.h"
#include "park/MoneyMatrix.h"
#include "park/PlayerMoneyStacker.h"
#include "park/RobotMoneyStacker.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Park {
  Park() {
    const auto dir = std::filesystem::temp_directory_path() / ("ff_bench_money_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Random::Seed(5);
    BusParkModel::inst()->Init();
    eng::GameObject* host = eng::GameObject::Create("MoneyPooler");
    host->SetActive(false);
    pooler = host->AddComponent<ObjectPooler>();
    pooler->pools = {{ObjectTag::MONEY, {"Prefabs/Money"}, {}, 260}};
    host->SetActive(true);
    player = eng::GameObject::Create("Player")->transform();
  }
  ~Park() {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }

  // Two carriers of 40 notes each: the avatar with the park money, the robot with its own.
  void Stacks() {
    BusParkModel::inst()->HFT(1000);
    BusParkModel::inst()->AddMoney2Robot(1000);
    const char* json = R"({"name": "Carrier", "children": [{"name": "Base", "position": [0, 1, 0]}], "components": [
      {"type": "%s", "_tlAlignTarget": "Base", "_maxCnt": 40, "_designCnt2Lerp": 20,
       "_curveAlign": {"keys": [{"time": 0, "value": 0.02}, {"time": 1, "value": 0.25}]}}]})";
    for (const char* type : {"PlayerMoneyStacker", "RobotMoneyStacker"}) {
      char text[512];
      std::snprintf(text, sizeof text, json, type);
      carriers.push_back(eng::Instantiate(eng::Templates::Parse(text, "Carrier.json"))->transform());
    }
  }
  // A hub of 3 x 6 x 4 lying full.
  void Hub() {
    BusParkModel::inst()->SetMoneyInHub(0, 5 * 72);
    eng::Instantiate(eng::Templates::Parse(
        R"({"name": "Hub", "components": [{"type": "MoneyMatrix", "_sizeMatirx": [3, 6, 4]}]})", "Hub.json"));
  }
  // The carriers walk circles of their own.
  void Walk() {
    t += kFrame;
    for (size_t i = 0; i < carriers.size(); ++i) {
      const float a = t * 1.5f + float(i) * 3.0f;
      carriers[i]->SetPosition({4 * std::cos(a) + float(i) * 10, 0, 4 * std::sin(a)});
    }
  }
  // A hundred notes from the pool, sent flying to the player from around the origin.
  void Launch() {
    notes.clear();
    for (int i = 0; i < 100; ++i) {
      eng::GameObject* g = pooler->PopFromPool(ObjectTag::MONEY);
      g->transform()->SetPosition({float(i % 10) * 0.6f, 0, float(i / 10) * 0.3f});
      notes.push_back(g->GetComponent<MoneyItem>());
    }
    player->SetPosition({3, 0, 8});
    MoneyItem::BatchBeSucked(notes, 500, player);
  }
  static bool AnyFlying(const std::vector<MoneyItem*>& notes) {
    for (MoneyItem* n : notes)
      if (n->isFlying2Sucker()) return true;
    return false;
  }

  ObjectPooler* pooler = nullptr;
  eng::Transform* player = nullptr;
  std::vector<eng::Transform*> carriers;
  std::vector<MoneyItem*> notes;
  float t = 0;
};

// One frame with a hundred notes in the air (bursting or homing); a new batch is launched,
// untimed, whenever the last one has arrived.
void BM_HundredNotesFlying(benchmark::State& state) {
  Park park;
  park.Launch();
  eng::Engine::Tick();
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    if (!Park::AnyFlying(park.notes)) {
      state.PauseTiming();
      park.Launch();
      eng::Engine::Tick();  // the launch frame makes the flights' tweens
      state.ResumeTiming();
    }
    const long before = eng::HeapCount::allocations();
    eng::Engine::Tick();
    allocations += eng::HeapCount::allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_HundredNotesFlying)->Unit(benchmark::kMicrosecond);

// One frame of two 40-note stacks swaying while their carriers walk, next to a full hub.
void BM_TwoStacksSwayingWhileWalking(benchmark::State& state) {
  Park park;
  park.Stacks();
  park.Hub();
  for (int i = 0; i < 60; ++i) {
    park.Walk();
    eng::Engine::Tick();
  }
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    const long before = eng::HeapCount::allocations();
    park.Walk();
    eng::Engine::Tick();
    allocations += eng::HeapCount::allocations() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = double(allocations) / double(frames);
}
BENCHMARK(BM_TwoStacksSwayingWhileWalking)->Unit(benchmark::kMicrosecond);

}  // namespace
