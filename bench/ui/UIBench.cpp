// Cost of one UI frame (timers, tweens, transitions, layout and the draw list) on a settle-like
// panel with two coin bursts playing, and of opening and closing a window.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/ui/UIPackage.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UITransition.h"
#include "ui/UITool.h"
#include "ui/WindowExtend.h"
#include "ui/WindowManager.h"

using namespace eng;

namespace {

// The package is written out as JSON text. One loop builds both `coins` and `tracks`, so each
// track's target names a coin that exists. Both strings fill a whole array, so entry 0 gets no
// leading comma.
std::string PanelJson() {
  std::string coins;
  std::string tracks;
  for (int i = 0; i < 12; ++i) {
    const std::string n = "coin" + std::to_string(i);
    coins += (i ? "," : "") + std::string(R"({"name": ")") + n +
             R"(", "type": "shape", "shape": "ellipse", "size": [40, 40], "fill": "#ffcc33"})";
    // Coin i goes from the origin to x = i * 30 - 180 in 3 s: coin 0 ends at -180, coin 6 at 0 and
    // coin 11 at 150, all at y -300.
    tracks += (i ? "," : "") + std::string(R"({"target": ")") + n +
              R"(", "prop": "xy", "keys": [{"t": 0, "v": [0, 0]}, {"t": 3, "v": [)" + std::to_string(i * 30 - 180) +
              R"(, -300], "ease": "outQuad"}]})";
  }
  // Each row starts with a comma because the rows follow `bar` in the same array. Row i lies at y
  // = 40 * i, so the last starts at 1160, within the panel's height of 1280.
  std::string rows;
  for (int i = 0; i < 30; ++i)
    rows +=
        R"(, {"type": "shape", "shape": "rect", "radius": 16, "xy": [40, )" + std::to_string(40 * i) +
        R"(], "size": [640, 36], "fill": "#ffffffcc"}, {"type": "text", "text": "Level 5 passed", "bold": true, "xy": [60, )" +
        std::to_string(40 * i) + R"(], "size": [600, 36]})";
  return R"({"name": "BenchKit", "items": {
    "Burst": {"size": [1, 1], "children": [)" +
         coins + R"(], "transitions": [{"name": "t0", "tracks": [)" + tracks + R"(]}]},
    "Settle": {"size": [720, 1280], "opaque": true, "children": [
      {"name": "bg", "type": "shape", "shape": "rect", "size": [720, 1280], "fill": "#223344"},
      {"name": "bar", "type": "image", "size": [400, 40], "xy": [160, 600], "fillMethod": "horizontal", "fillAmount": 0.75})" +
         rows + R"(]}}})";
}

// Holds a running engine with the kit loaded for as long as it lives. The JSON must be on disk and
// the content folder set before the package is added. `dir` ends in Resources/UI, so two levels up
// is the folder that contains Resources.
struct BenchWorld {
  BenchWorld() {
    auto dir = std::filesystem::temp_directory_path() / "ff_ui_bench" / "Resources" / "UI";
    std::filesystem::create_directories(dir);
    // The stream is a temporary, so it is flushed and closed when this statement ends, before the
    // package is loaded.
    std::ofstream(dir / "BenchKit.json") << PanelJson();
    Engine::Init(std::make_unique<VirtualClock>(1.0 / 60));
    Paths::SetContentDir(dir.parent_path().parent_path());
    UIPackage::AddPackage("UI/BenchKit");
  }
  ~BenchWorld() { Engine::Shutdown(); }
};

// The loop updates the UI root directly instead of ticking the engine, which keeps other engine
// work out of the timing.
void BM_SettleFrameWithTwoBursts(benchmark::State& state) {
  BenchWorld world;
  auto* panel = UIPackage::CreateObject("BenchKit", "Settle");
  UIRoot::inst().AddChild(panel);
  for (Vec2 at : {Vec2{200, 700}, Vec2{520, 700}}) {
    auto* burst = dynamic_cast<UIComponent*>(UIPackage::CreateObject("BenchKit", "Burst"));
    burst->SetXY(at);
    UIRoot::inst().AddChild(burst);
    burst->GetTransition("t0")->Play({}, 0);
  }
  for (auto _ : state) {
    UIRoot::inst().Update(1.f / 60, 1.f / 60);
    benchmark::DoNotOptimize(UIRoot::inst().BuildDrawList().size());
  }
  state.counters["draws"] = static_cast<double>(UIRoot::inst().drawList().size());
}
BENCHMARK(BM_SettleFrameWithTwoBursts);

struct BenchSkin : UIComponent {
  static UIComponent* CreateInstance() {
    return dynamic_cast<UIComponent*>(UIPackage::CreateObject("BenchKit", "Settle"));
  }
};
struct BenchBinder {
  static void BindAll() {}
};
struct BenchWindow : WindowExtend {
  explicit BenchWindow(const WindowArgs&) : WindowExtend(typeid(BenchWindow)) {
    fitType = FitScreen::FullScreen;
    useModal = true;
  }
};

// Registration happens once, outside the timing; it has to follow `ResetAll`, which also runs
// again at the end so that no window state is left behind.
void BM_OpenAndCloseWindow(benchmark::State& state) {
  BenchWorld world;
  UITool::Reset();
  WindowManager::ResetAll();
  WindowManager::Register(WindowId::SETTLE, "BenchKit", BinderOf<BenchBinder>(), SkinOf<BenchSkin>(),
                          WindowOf<BenchWindow>(), false);
  for (auto _ : state) {
    WindowManager::Open(WindowId::SETTLE);
    WindowManager::Close(WindowId::SETTLE);
    // Flushing inside the loop charges each iteration for disposing of the window it closed.
    UIRoot::inst().FlushDisposed();
  }
  WindowManager::ResetAll();
  UITool::Reset();
}
BENCHMARK(BM_OpenAndCloseWindow);

}  // namespace
