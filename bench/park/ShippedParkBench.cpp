// A frame of the shipped park as a player late in the game sees it, headless with no drawing as
// the game runs it (the null renderer still ends each frame): the real game scene booted into park mode from a save
// with every slot unlocked (a conductor at every gate, the robot roaming), 50 visitors inside, the hubs full, the world
// UI and the park HUD up. Every two seconds the avatar steps onto the fullest hub, so its notes fly to the player.
// Reports the frame's CPU time and heap allocations per frame: steady frames apart from those that write the store or
// make an analytics event (--stats keeps them apart too). Where steady frames allocate, the call stacks that did are
// printed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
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
#include "platform/render/Display.h"
#include "platform/services/Haptics.h"
#include "services/AnalysticsUtil.h"
#include "shell/GameType.h"
#include "tests/support/AllocTrace.h"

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
    eng::Display::Open({.headless = true, .draw = false});
    eng::Haptics::Open(false);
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
    eng::Engine::TickFrames(30 * 60);  // start-up, then half a minute for the crowd to spread over the rides
    for (eng::GameObject* g : eng::World::Get().objects)
      if (auto* hub = g->isTemplate() ? nullptr : g->GetComponent<MoneyMatrix>()) hubs.push_back(hub);
    for (int i = 0; i < 30 * 60; ++i) Frame();  // and as many rounds of the avatar: its first collection is behind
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
  long steady = 0, worst = 0, frames = 0, kept = 0, keptAllocs = 0;
  AllocTrace::Start();
  AllocTrace::Stop();
  static AllocTrace::Mark mark;
  for (auto _ : state) {
    const long writes = eng::Prefs::Writes(), events = AnalysticsUtil::eventsMade();
    AllocTrace::Save(mark);
    const long before = eng::HeapCount::allocations();
    AllocTrace::Resume();
    park.Frame();
    AllocTrace::Stop();
    const long n = eng::HeapCount::allocations() - before;
    if (eng::Prefs::Writes() != writes || AnalysticsUtil::eventsMade() != events) {
      ++kept;  // a save or an analytics event: counted apart
      keptAllocs += n;
      AllocTrace::Restore(mark);
      continue;
    }
    steady += n;
    worst = std::max(worst, n);
    ++frames;
  }
  if (steady > 0) std::fprintf(stderr, "allocations in steady frames:\n%s", AllocTrace::Report().c_str());
  state.counters["in_park"] = static_cast<double>(Tourist::lstAllTourists().size());
  state.counters["allocs_per_frame"] = static_cast<double>(steady) / static_cast<double>(std::max(frames, 1L));
  state.counters["allocs_worst_frame"] = static_cast<double>(worst);
  state.counters["save_or_event_frames"] = static_cast<double>(kept);
  state.counters["allocs_per_save_or_event"] =
      static_cast<double>(keptAllocs) / static_cast<double>(std::max(kept, 1L));
}
BENCHMARK(BM_ShippedParkFrame)->Iterations(1800)->Unit(benchmark::kMillisecond);

}  // namespace
