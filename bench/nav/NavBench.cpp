// Cost of cutting the park's mesh and of one crowd update with 50 and 100 walkers, and the heap
// allocations of a crowd update in steady walking.
#include <benchmark/benchmark.h>

#include "platform/core/CountingNew.h"
#include "platform/nav/NavWorld.h"
#include "tests/nav/NavPark.h"

using namespace eng;

namespace {

void BM_NavMeshBuildPark(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  const int obstacles = navpark::Build();
  for (auto _ : state) Navigation::Rescan();
  state.counters["obstacles"] = obstacles;
  state.counters["polygons"] = Navigation::polygonCount();
  state.counters["build_ms"] = Navigation::lastBuildMilliseconds();
  Engine::Shutdown();
}
BENCHMARK(BM_NavMeshBuildPark)->Unit(benchmark::kMillisecond);

void BM_CrowdUpdate(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  navpark::Build();
  const auto walkers = navpark::Walkers(static_cast<int>(state.range(0)));
  NavWorld& world = NavWorld::Get();
  for (int i = 0; i < 300; ++i) {  // everyone under way, the buffers at their size
    world.Step(1.0f / 60.0f);
    navpark::Retarget(walkers);
  }
  long frames = 0, allocations = 0, libraryAllocations = 0;
  for (auto _ : state) {
    const long before = eng::HeapCount::allocations();
    const long libraryBefore = Navigation::libraryAllocations();
    world.Step(1.0f / 60.0f);
    navpark::Retarget(walkers);
    allocations += eng::HeapCount::allocations() - before;
    libraryAllocations += Navigation::libraryAllocations() - libraryBefore;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
  state.counters["detour_allocs_per_frame"] = static_cast<double>(libraryAllocations) / static_cast<double>(frames);
  Engine::Shutdown();
}
BENCHMARK(BM_CrowdUpdate)->Arg(50)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
