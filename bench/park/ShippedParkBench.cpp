// A frame of the shipped park as a player late in the game sees it (no drawing): the real game
// scene booted into park mode from a save with every slot unlocked (a conductor at every gate,
// the robot roaming), 50 visitors inside, the hubs full, the world UI and the park HUD up. Every
// two seconds the avatar steps onto the fullest hub, so its notes fly to the player. Reports the
// frame's CPU time and heap allocations per frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "core/PrefsDef.h"
#include "park/BusParkModel.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/Tourist.h"
#include "park/TouristData.h"
#include "platform/core/CountingNew.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "shell/GameType.h"

namespace {

constexpr int kVisitors = 50;
constexpr int kSlots[] = {101, 201, 301, 401, 501, 601, 701, 102, 202, 302, 402, 502, 602, 702, 901};

struct ShippedPark {
  ShippedPark() {
    dir = std::filesystem::temp_directory_path() / ("ff_bench_shipped_park_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    eng::Paths::SetPersistentDir(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(3);
    eng::Prefs::SetInt("cur_lv", 12);
    eng::Prefs::SetInt(PrefsDef::GAME_TYPE, static_cast<int>(GameType::IDLE));  // the start opens the park
    BusParkModel* model = BusParkModel::inst();
    model->Init();
    for (int slot : kSlots) model->UnlockRidesSlot(model->FetchRidesInst(slot));
    model->SaveRides();
    for (int i = 0; i < kVisitors; ++i) {
      auto record = model->ApplyTouristData();
      record->markToured = 1;  // inside
      record->money = 100000;  // never done: the crowd keeps its size
    }
    model->SaveTouristData();
    eng::LoadScene("Scenes/Boot.json");
    eng::Engine::TickFrames(60 * 60);  // start-up, then a minute for the crowd to spread over the rides
    for (eng::GameObject* g : eng::World::Get().objects)
      if (auto* hub = g->isTemplate() ? nullptr : g->GetComponent<MoneyMatrix>()) hubs.push_back(hub);
  }
  ~ShippedPark() {
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
  // Every two seconds the avatar stands on the fullest hub, which sends its notes flying.
  void Frame() {
    if (++frame % 120 == 0 && ParkPlayer::inst && !hubs.empty()) {
      MoneyMatrix* fullest = *std::max_element(
          hubs.begin(), hubs.end(), [](MoneyMatrix* a, MoneyMatrix* b) { return a->cntShown() < b->cntShown(); });
      ParkPlayer::inst->transform()->SetPosition(fullest->transform()->position());
    }
    eng::Engine::Tick();
  }
  std::filesystem::path dir;
  std::vector<MoneyMatrix*> hubs;
  int frame = 0;
};

void BM_ShippedParkFrame(benchmark::State& state) {
  ShippedPark park;
  long allocs = 0, worst = 0, frames = 0;
  for (auto _ : state) {
    const long before = eng::HeapCount::allocations();
    park.Frame();
    const long n = eng::HeapCount::allocations() - before;
    allocs += n;
    worst = std::max(worst, n);
    ++frames;
  }
  state.counters["in_park"] = static_cast<double>(Tourist::lstAllTourists().size());
  state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
  state.counters["allocs_worst_frame"] = static_cast<double>(worst);
}
BENCHMARK(BM_ShippedParkFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
