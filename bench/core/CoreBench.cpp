// Costs of the engine frame and the core services. Figures only; nothing is asserted.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "core/DelegateDef.h"
#include "core/TimeManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Reflect.h"
#include "platform/core/Scene.h"

namespace {

struct Idle : eng::Component {};

struct Mover : eng::Component {
  template <class F>
  static void Reflect(F& f) {
    f.Add("speed", &Mover::speed);
  }
  float speed = 1;
  float travelled = 0;
  void Update() override { travelled += speed * eng::Time::deltaTime; }
};
ENG_REGISTER_COMPONENT(Mover);

// One engine frame with `n` components, idle or with an Update; reports the cost per component.
template <class C>
void BM_Frame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine::Init();
  for (int i = 0; i < n; ++i) eng::GameObject::Create("o")->AddComponent<C>();
  eng::Engine::TickFrames(3);
  for (auto _ : state) eng::Engine::Tick();
  state.counters["per_component"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_Frame<Idle>)->Name("Frame/idle_components")->Arg(10000);
BENCHMARK(BM_Frame<Mover>)->Name("Frame/updating_components")->Arg(10000);

void BM_EmptyFrame(benchmark::State& state) {
  eng::Engine::Init();
  for (auto _ : state) eng::Engine::Tick();
  eng::Engine::Shutdown();
}
BENCHMARK(BM_EmptyFrame)->Name("Frame/empty");

struct Ticker {
  int fired = 0;
  void Fire() { ++fired; }
};

void BM_TimeManagerUpdate(benchmark::State& state) {
  TimeManager::ClearInvoke();
  static Ticker tickers[1000];
  for (int i = 0; i < 1000; ++i)
    TimeManager::Add(0.05f + 0.01f * static_cast<float>(i % 100), calleeVoid::Of(&tickers[i], &Ticker::Fire), true);
  for (auto _ : state) TimeManager::Update(1.0f / 60);
  state.counters["timers"] = static_cast<double>(TimeManager::Count());
  TimeManager::ClearInvoke();
}
BENCHMARK(BM_TimeManagerUpdate)->Name("TimeManager.Update/1000_timers");

struct Listener {
  int sum = 0;
  void On(int v) { sum += v; }
};

void BM_Raise(benchmark::State& state) {
  static Listener listeners[100];
  calleeInt2Void slot;
  for (auto& l : listeners) slot += calleeInt2Void::Of(&l, &Listener::On);
  for (auto _ : state) {
    if (slot) slot(1);
  }
  benchmark::DoNotOptimize(listeners[99].sum);
}
BENCHMARK(BM_Raise)->Name("Raise/100_listeners");

void BM_PrefsWrite(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / ("ff_bench_prefs_" + std::to_string(::getpid()) + ".db");
  eng::Prefs::Open(file);
  int64_t v = 0;
  for (auto _ : state) eng::Prefs::SetInt("coin_cnt", ++v);
  eng::Prefs::Close();
  for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + ext);
}
BENCHMARK(BM_PrefsWrite)->Name("Prefs/one_write");

// 20 000 timed writes of the settings the game writes most, as p50/p99/max in microseconds of
// wall time, and the max of the writing thread's CPU time (on a loaded machine the wall figures
// also hold the scheduler's 4 ms slices). The slowest writes used to be those that copied the log
// back into the file inside the commit. The first write after opening is start-up, not play.
double ThreadMicros() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return double(ts.tv_sec) * 1e6 + double(ts.tv_nsec) * 1e-3;
}

void BM_PrefsWriteDistribution(benchmark::State& state) {
  const auto file = std::filesystem::temp_directory_path() / ("ff_bench_prefs_d_" + std::to_string(::getpid()) + ".db");
  std::vector<double> us(20000);
  double cpuMax = 0;
  for (auto _ : state) {
    eng::Prefs::Open(file);
    eng::Prefs::SetInt("coin_cnt", 0);
    for (size_t i = 0; i < us.size(); ++i) {
      const auto t0 = std::chrono::steady_clock::now();
      const double c0 = ThreadMicros();
      eng::Prefs::SetInt(i % 2 ? "coin_cnt" : "bus_lv_progress_distance", int64_t(i));
      cpuMax = std::max(cpuMax, ThreadMicros() - c0);
      us[i] = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
    }
    eng::Prefs::Close();
  }
  std::sort(us.begin(), us.end());
  state.counters["p50_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["max_us"] = us.back();
  state.counters["cpu_max_us"] = cpuMax;
  for (const char* ext : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + ext);
}
BENCHMARK(BM_PrefsWriteDistribution)->Name("Prefs/20000_writes")->Unit(benchmark::kMillisecond)->Iterations(3);

// A template of 200 objects: 20 groups of 10, each object with a component and a reference.
std::string TwoHundredObjects() {
  std::string groups;
  for (int g = 0; g < 19; ++g) {
    std::string kids;
    for (int k = 0; k < 10; ++k)
      kids += std::string(k ? "," : "") + R"({"name":"o)" + std::to_string(k) + R"(","position":[1,0,)" +
              std::to_string(k) + R"(],"components":[{"type":"Mover","speed":2}]})";
    groups += std::string(g ? "," : "") + R"({"name":"g)" + std::to_string(g) +
              R"(","components":[{"type":"Mover"}],"children":[)" + kids + "]}";
  }
  // 1 root + 19 groups * 11 = 210; near enough to 200 with room for the references
  return R"({"name":"Level","components":[{"type":"Mover"}],"children":[)" + groups + "]}";
}

void BM_Instantiate(benchmark::State& state) {
  eng::Engine::Init();
  eng::GameObject* tpl = eng::Templates::Parse(TwoHundredObjects(), "Level.json");
  int objects = 0;
  std::vector<eng::Transform*> stack{tpl->transform()};
  while (!stack.empty()) {
    eng::Transform* t = stack.back();
    stack.pop_back();
    ++objects;
    for (eng::Transform* c : t->children()) stack.push_back(c);
  }
  for (auto _ : state) {
    eng::GameObject* copy = eng::Instantiate(tpl);
    state.PauseTiming();
    eng::DestroyImmediate(copy);
    state.ResumeTiming();
  }
  state.counters["objects"] = objects;
  eng::Engine::Shutdown();
}
BENCHMARK(BM_Instantiate)->Name("Instantiate/200_object_template")->Unit(benchmark::kMicrosecond);

}  // namespace
