// Cost of cutting the mesh of the real park (the park grounds of the game scene, every slot
// shown as authored).
#include <benchmark/benchmark.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/nav/Navigation.h"

using namespace eng;

namespace {

void BM_NavMeshBuildGameParkGrounds(benchmark::State& state) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  Paths::SetContentDir(FF_CONTENT_DIR);
  LogCapture log;
  Instantiate(Templates::Load("Prefabs/Park/ParkGrounds"));
  for (auto _ : state) Navigation::Rescan();
  state.counters["polygons"] = Navigation::polygonCount();
  state.counters["build_ms"] = Navigation::lastBuildMilliseconds();
  state.counters["warnings"] = log.Count(LogLevel::Warning) + log.Count(LogLevel::Error);
  Engine::Shutdown();
}
BENCHMARK(BM_NavMeshBuildGameParkGrounds)->Unit(benchmark::kMillisecond);

}  // namespace
