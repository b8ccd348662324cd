// Costs of the object pool and the integer traverser. Figures only; nothing is asserted.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/ObjectPooler.h"
#include "core/ObjectTag.h"
#include "core/TweenTraverser.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"

namespace {

ObjectPooler* MakePooler(int size) {
  eng::GameObject* note =
      eng::Templates::Parse(R"({"name": "MoneyItem", "children": [{"name": "Mesh"}]})", "MoneyItem.json");
  eng::GameObject* host = eng::GameObject::Create("Pooler");
  host->SetActive(false);
  auto* pooler = host->AddComponent<ObjectPooler>();
  pooler->pools = {{ObjectTag::MONEY, {}, note, size}, {"money", {}, note, 30}};
  host->SetActive(true);
  return pooler;
}

// Borrowing 1 000 notes and handing them all back (the pool already holds enough).
void BM_PoolPopPutBack1000(benchmark::State& state) {
  eng::Engine::Init();
  ObjectPooler* pooler = MakePooler(1000);
  std::vector<eng::GameObject*> out;
  out.reserve(1000);
  for (auto _ : state) {
    for (int i = 0; i < 1000; ++i) out.push_back(pooler->PopFromPool(ObjectTag::MONEY, true));
    for (eng::GameObject* g : out) pooler->PutBack2Pool(ObjectTag::MONEY, g);
    out.clear();
  }
  state.counters["per_note"] =
      benchmark::Counter(1000, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_PoolPopPutBack1000)->Unit(benchmark::kMicrosecond);

// 1 000 ring spawns from a ring of 30 (an emoji burst).
void BM_PoolRingSpawn1000(benchmark::State& state) {
  eng::Engine::Init();
  ObjectPooler* pooler = MakePooler(10);
  for (auto _ : state)
    for (int i = 0; i < 1000; ++i) benchmark::DoNotOptimize(pooler->SpawnFromPool("money"));
  eng::Engine::Shutdown();
}
BENCHMARK(BM_PoolRingSpawn1000)->Unit(benchmark::kMicrosecond);

// Filling the pool: making 1 000 inactive copies when the pooler is enabled.
void BM_PoolFill1000(benchmark::State& state) {
  eng::Engine::Init();
  for (auto _ : state) {
    state.PauseTiming();
    eng::Engine::Init();
    state.ResumeTiming();
    benchmark::DoNotOptimize(MakePooler(1000));
  }
  eng::Engine::Shutdown();
}
BENCHMARK(BM_PoolFill1000)->Unit(benchmark::kMillisecond);

}  // namespace
