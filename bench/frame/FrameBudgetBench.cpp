// The frame budget of real play on the shipped scene and levels, each figure as p50/p99/max:
// the crash frame of a full bus and the frames after it. Main-thread CPU time, since the machine
// running benchmarks is usually shared.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/frame/Distribution.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/PuppetPassenger.h"
#include "bus/VehicleBase.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/Ragdoll.h"
#include "services/AnalysticsUtil.h"
#include "shell/GamingCenter.h"

namespace {

constexpr int BUSIEST_LEVEL = 21;

std::filesystem::path TempFile(const std::string& name) {
  return std::filesystem::temp_directory_path() / ("ff_bench_" + name + "_" + std::to_string(::getpid()) + ".db");
}

// The game scene on the virtual clock with a fresh save, entered as the game enters it.
struct Game {
  explicit Game(uint64_t seed) {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Prefs::Open(TempFile("frame"));
    eng::Prefs::DeleteAll();
    eng::Random::Seed(seed);
    eng::LoadScene("Scenes/Gaming.json");
    GamingCenter::inst->EnterGame();  // a new player: the bus first, the park put away
    eng::Engine::Tick();
  }

  ~Game() {
    eng::Input::Clear();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }
  static void Start(int lv) {
    VehicleBase::freeze = false;
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
  // Everybody waiting at the stations runs in through the door and sits down.
  static int SeatEveryone(int most) {
    int seated = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == PassengerState::FREE && seated < most) {
        p->CatchBus();
        p->OnGetDoor();
        ++seated;
      }
    eng::Engine::TickFrames(120);
    return seated;
  }
  static double TimedTick() {
    const double t0 = Distribution::ThreadSeconds();
    eng::Engine::Tick();
    return Distribution::ThreadSeconds() - t0;
  }
};

// Passengers whose ragdoll is switched on.
int RagdollsOn() {
  int n = 0;
  for (auto& p : PassengerMover::allPassengers())
    if (auto* puppet = p ? p->gameObject()->GetComponent<PuppetPassenger>() : nullptr)
      n += puppet->ragdoll() && puppet->ragdoll()->bodyActive() ? 1 : 0;
  return n;
}

// A full bus on the busiest level is driven into the traffic: the frame of the crash (every
// passenger goes limp and is flung out), each of the 60 frames after it, the frame 3 s later
// that puts the bus back on the road and the 60 frames after that;
// the frames of driving before the crash for comparison. The heap blocks of the recovery frame
// are counted too.
void BM_CrashOfAFullBus(benchmark::State& state) {
  Game game(7);
  Distribution crash, after, recovery, recovered, before;
  int passengers = 0;
  size_t thrown = 0;
  int limp = 0;
  long recoveryAllocations = 0, recoveryEvents = 0;
  for (auto _ : state) {
    Game::Start(BUSIEST_LEVEL);
    passengers = Game::SeatEveryone(30);
    eng::Input::FingerDown(0, {270, 480});
    double crashFrame = -1;
    for (int i = 0; i < 60 * 60 && crashFrame < 0; ++i) {
      const double t = Game::TimedTick();
      if (ExpressCar::inst && ExpressCar::inst->isCrashed())
        crashFrame = t;
      else if (i >= 60)
        before.Add(t);
    }
    eng::Input::FingerUp(0, {270, 480});
    if (crashFrame < 0) {
      state.SkipWithError("the bus never crashed");
      break;
    }
    crash.Add(crashFrame);
    for (int i = 0; i < 60; ++i) after.Add(Game::TimedTick());
    thrown = PassengerMover::wait4Relive().size();
    limp = RagdollsOn();
    for (int i = 0; i < 4 * 60 && ExpressCar::inst && ExpressCar::inst->isCrashed(); ++i) {
      const long blocks = eng::HeapCount::allocations(), events = AnalysticsUtil::eventsMade();
      const double t = Game::TimedTick();
      const long made = eng::HeapCount::allocations() - blocks;
      if (ExpressCar::inst && ExpressCar::inst->isCrashed()) continue;
      recoveryAllocations = std::max(recoveryAllocations, made);
      recoveryEvents = std::max(recoveryEvents, AnalysticsUtil::eventsMade() - events);
      recovery.Add(t);
    }
    for (int i = 0; i < 60; ++i) recovered.Add(Game::TimedTick());
  }
  state.counters["passengers"] = passengers;
  state.counters["thrown_out"] = static_cast<double>(thrown);
  state.counters["limp"] = limp;
  // The recovery frame also shows the revive offer, which reports an analytics event.
  state.counters["recovery_allocations_max"] = static_cast<double>(recoveryAllocations);
  state.counters["recovery_events_max"] = static_cast<double>(recoveryEvents);
  crash.Report(state, "crash_ms", 1e-3);
  after.Report(state, "after_ms", 1e-3);
  recovery.Report(state, "recovery_ms", 1e-3);
  recovered.Report(state, "recovered_ms", 1e-3);
  before.Report(state, "driving_ms", 1e-3);
}
BENCHMARK(BM_CrashOfAFullBus)->Unit(benchmark::kMillisecond)->Iterations(30);

}  // namespace
