// Cost of the park model's money changes and of its saves on the real settings store.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"

namespace {

// An empty settings store in a temporary folder and a loaded model, for one benchmark.
struct Store {
  std::filesystem::path dir;
  Store() {
    dir = std::filesystem::temp_directory_path() / ("ff_bench_models_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    BusParkModel::inst()->Init();
  }
  ~Store() {
    eng::Prefs::Close();
    std::filesystem::remove_all(dir);
  }
};

BusParkModel& Model() {
  static Store store;
  return *BusParkModel::inst();
}

// One note collected or invested: counted, clamped, announced, marked dirty.
void BM_HFT(benchmark::State& state) {
  BusParkModel& m = Model();
  int seen = 0;
  calleeInt2Void listener([&seen](int v) { seen += v; });
  MsgType::MONEY_CHANGE += listener;
  int i = 0;
  for (auto _ : state) m.HFT((++i & 1) ? 5 : -5);
  MsgType::MONEY_CHANGE -= listener;
  benchmark::DoNotOptimize(seen);
  m.AutoSave();
}
BENCHMARK(BM_HFT);

// The 5 s auto-save of a park with 20 slot records and 50 hubs holding money.
void BM_AutoSave(benchmark::State& state) {
  BusParkModel& m = Model();
  for (int slot = 0; slot < 20; ++slot) {
    auto inst = m.FetchRidesInst(101 + slot * 100);
    inst->payed = 40 * slot;
    if (slot % 2 == 0) inst->utcUnlocked = "1700000000";
  }
  int i = 0;
  for (auto _ : state) {
    for (int hub = 0; hub < 50; ++hub) m.SetMoneyInHub(hub, 25 + hub + i);
    m.HFT(5);
    m.AutoSave();
    ++i;
  }
}
BENCHMARK(BM_AutoSave)->Unit(benchmark::kMicrosecond);

// A save point with 100 visitors in the park (one write per frame at most).
void BM_SaveTouristData(benchmark::State& state) {
  BusParkModel& m = Model();
  auto& list = m.lstCurCachedTouristData();
  list.clear();
  for (int v = 0; v < 100; ++v) {
    auto t = m.ApplyTouristData();
    t->money = 10 + v;
    t->markToured = v & 0x7f;
  }
  for (auto _ : state) {
    eng::Time::frameCount += 1;  // every save point in a frame of its own
    m.SaveTouristData();
  }
}
BENCHMARK(BM_SaveTouristData)->Unit(benchmark::kMicrosecond);

}  // namespace
