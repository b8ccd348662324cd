// Cost of ticking behaviour trees of a visitor's size (25 nodes, nearly all busy every tick), and
// of making one. Figures only; nothing is asserted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeAsset.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "tests/bt/TourSizedTree.h"

namespace {

// The tree file in a content folder of the benchmark's own.
struct Content {
  std::filesystem::path dir = std::filesystem::temp_directory_path() / ("ff_btbench_" + std::to_string(::getpid()));
  Content() {
    std::filesystem::create_directories(dir / "Resources/AI");
    std::ofstream(dir / "Resources/AI/Tour.json") << bttest::kTourSizedTree;
    eng::Paths::SetContentDir(dir);
    eng::bt::TreeAsset::ClearCache();
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  }
  ~Content() {
    eng::Engine::Shutdown();
    eng::bt::TreeAsset::ClearCache();
    std::filesystem::remove_all(dir);
  }
  static eng::BehaviorTree* Tree() {
    eng::GameObject* g = eng::GameObject::Create("visitor");
    g->SetActive(false);
    auto* bt = g->AddComponent<eng::BehaviorTree>();
    bt->tree.path = "AI/Tour";
    g->SetActive(true);
    bt->SetVariable("objPlayer", g);
    return bt;
  }
};

// One tick of each of `n` trees, called directly: the runtime's own cost.
void BM_TreeTick(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Content content;
  std::vector<eng::BehaviorTree*> trees;
  for (int i = 0; i < n; ++i) trees.push_back(Content::Tree());
  eng::Engine::TickFrames(3);
  for (auto _ : state)
    for (eng::BehaviorTree* bt : trees) bt->Tick();
  state.counters["per_tree"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["nodes"] = static_cast<double>(trees[0]->taskCount());
}
BENCHMARK(BM_TreeTick)->Arg(1)->Arg(100)->Unit(benchmark::kMicrosecond);

// A whole engine frame of `n` trees (they tick in LateUpdate), game time moving on.
void BM_FrameOfTrees(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Content content;
  for (int i = 0; i < n; ++i) Content::Tree();
  eng::Engine::TickFrames(3);
  for (auto _ : state) eng::Engine::Tick();
  state.counters["per_tree"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfTrees)->Arg(100)->Unit(benchmark::kMicrosecond);

// Making one tree from the loaded file: tasks, fields, bindings, awake.
void BM_MakeTree(benchmark::State& state) {
  Content content;
  for (auto _ : state) {
    eng::BehaviorTree* bt = Content::Tree();
    benchmark::DoNotOptimize(bt);
    eng::DestroyImmediate(bt->gameObject());
  }
}
BENCHMARK(BM_MakeTree)->Unit(benchmark::kMicrosecond);

}  // namespace
