// One frame of the real settle screen (package "Game") with its two coin bursts flying: the
// engine tick with the bursts' coins, UI timers and tweens, and the draw list.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/ui/UIRoot.h"
#include "ui/CoinBurstFx.h"
#include "ui/UITool.h"
#include "ui/UIZellSettleEffect.h"
#include "ui/WinTool.h"
#include "ui/WindowManager.h"

namespace {

void BM_RealSettleScreenFrame(benchmark::State& state) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  auto dir = std::filesystem::temp_directory_path() / ("ff_settle_bench_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  eng::Prefs::Open(dir / "prefs.db");
  BusModel::inst()->Init();
  UITool::Reset();
  WindowManager::ResetAll();
  WinTool::ResetRegistration();
  WinTool::RegisterWindows();
  BusGameManager::gameLv = 5;
  WindowManager::Open(WindowId::SETTLE);
  BusGameManager::gameLv = 6;
  eng::Engine::TickFrames(15);  // the bursts start 0.2 s in
  int bursts = 0;
  // Keep the coins coming for the whole run (the bursts last 3 s).
  for (eng::UIObject* o : eng::UIRoot::inst().children())
    if (auto* fx = dynamic_cast<UIZellSettleEffect*>(o))
      if (auto* coins = fx->wrpPfbEft->GetComponentFromNative<CoinBurstFx>()) {
        coins->_emitSec = 1e9f;
        ++bursts;
      }
  for (auto _ : state) {
    eng::Engine::TickFrames(1);
    benchmark::DoNotOptimize(eng::UIRoot::inst().drawList().size());
  }
  state.counters["draws"] = static_cast<double>(eng::UIRoot::inst().BuildDrawList().size());
  state.counters["bursts"] = bursts;
  eng::Engine::Shutdown();
  WindowManager::ResetAll();
  UITool::Reset();
  eng::Prefs::Close();
}
BENCHMARK(BM_RealSettleScreenFrame)->Iterations(150);  // within the bursts' 3 s

}  // namespace
