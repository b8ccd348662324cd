// Bus mode costs on the virtual clock: a frame of the longest level (bus, all traffic, camera),
// building that level, road lookups, and heap allocations per frame while driving.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PathRoute.h"
#include "bus/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

#include "platform/core/CountingNew.h"

namespace {

constexpr int LONGEST_LEVEL = 21;

// Holds the engine, prefs and scene for one benchmark. The destructor shuts the engine down before
// closing the prefs, so they are still open while the engine stops.
struct Game {
  Game() {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Prefs::Open(std::filesystem::temp_directory_path() / "ff_bench_bus.db");
    eng::LoadScene("Scenes/Gaming.json");
  }
  ~Game() {
    eng::Input::Clear();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }
  // Also used to restart a finished run. The level number must be set before InitGame, and the
  // frame between InitGame and OnGameStart lets the previous level go before play begins.
  void Start(int lv) {
    VehicleBase::freeze = false;
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
};

void BM_FrameOfLongestLevel(benchmark::State& state) {
  Game game;
  game.Start(LONGEST_LEVEL);
  ExpressCar::inst->isInvincible = true;  // keeps driving through whatever it meets
  // Pressed once and never lifted in the loop, so restarts rely on the same held finger.
  eng::Input::FingerDown(0, {1, 1});
  // 120 frames at 1/60 s are two seconds of game time, driven before timing starts.
  eng::Engine::TickFrames(120);
  for (auto _ : state) {
    eng::Engine::Tick();
    // At the end of the road the level is rebuilt with the timer paused, keeping that cost out of
    // the frame figure. Invincibility is set again after each restart.
    if (ExpressCar::inst->isTerminus()) {
      state.PauseTiming();
      game.Start(LONGEST_LEVEL);
      ExpressCar::inst->isInvincible = true;
      state.ResumeTiming();
    }
  }
}
BENCHMARK(BM_FrameOfLongestLevel)->Unit(benchmark::kMicrosecond);

void BM_InitGameLongestLevel(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    BusGameManager::gameLv = LONGEST_LEVEL;
    BusGameManager::inst->InitGame();
    state.PauseTiming();
    // Left untimed, but needed: without it the replaced levels would pile up from one iteration to
    // the next.
    eng::Engine::Tick();  // the old level goes at the end of the frame
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InitGameLongestLevel)->Unit(benchmark::kMillisecond);

void BM_RouteLookup(benchmark::State& state) {
  Game game;
  game.Start(LONGEST_LEVEL);
  PathRoute* road = BusGameManager::inst->levelRoute();
  RouteInfo cursor;
  float d = 0;
  for (auto _ : state) {
    d += 0.33f;
    // Past the end, both the distance and the cursor start afresh. On a road 10 long, the 31st
    // step reaches about 10.23, so that pass looks up 0 instead.
    if (d > road->distance()) {
      d = 0;
      cursor = RouteInfo{};
    }
    road->CalculateRatio(d, cursor);
    road->BakeRouteInfo(cursor);
    benchmark::DoNotOptimize(cursor.position);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RouteLookup);

void BM_AllocationsPerFrameWhileDriving(benchmark::State& state) {
  Game game;
  game.Start(LONGEST_LEVEL);
  ExpressCar::inst->isInvincible = true;
  eng::Input::FingerDown(0, {1, 1});
  eng::Engine::TickFrames(120);
  long frames = 0, allocations = 0;
  for (auto _ : state) {
    // The count is read right around Tick, so restarts and their warm-up frames add nothing to the
    // total.
    const long before = eng::HeapCount::allocations();
    eng::Engine::Tick();
    allocations += eng::HeapCount::allocations() - before;
    ++frames;
    if (ExpressCar::inst->isTerminus()) {
      state.PauseTiming();
      game.Start(LONGEST_LEVEL);
      ExpressCar::inst->isInvincible = true;
      eng::Engine::TickFrames(120);
      state.ResumeTiming();
    }
  }
  // A mean over the measured frames: 1200 allocations in 600 frames would show as 2.
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_AllocationsPerFrameWhileDriving)->Iterations(600);

}  // namespace
