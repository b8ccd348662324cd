// Frames of a busy scene under the offscreen renderer (Mesa's llvmpipe on machines without a GPU)
// at 540 × 960: primitives, UI quads and glyphs. Reports frames per second, the CPU time of
// building the draw lists and the draw calls per frame. Set LP_NUM_THREADS=2 (or run under
// taskset -c 0,1) to see a 2-core machine.
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Resources.h"
#include "platform/render/Camera.h"
#include "platform/render/Display.h"
#include "platform/render/Draw2D.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/detail/DrawList2D.h"
#include "platform/render/detail/SceneLists.h"

using namespace eng;

namespace {

struct Painter : Component {
  std::function<void()> paint;
  void LateUpdate() override { paint(); }
};

// `primitives` meshes over 8 materials, `quads` UI quads over 4 images and rectangles, and about
// `glyphs` glyphs in 40-character labels.
void BuildScene(int primitives, int quads, int glyphs, std::vector<Image>& images) {
  GameObject* cam = GameObject::Create("cam");
  cam->tag = "MainCamera";
  cam->AddComponent<Camera>()->SetFarClipPlane(300);
  cam->transform()->SetPosition({0, 25, -40});
  cam->transform()->SetEulerAngles({35, 0, 0});
  GameObject::Create("sun")->AddComponent<Light>()->transform()->SetEulerAngles({50, -30, 0});
  RenderSettings::fog = true;
  RenderSettings::fogStartDistance = 40;
  RenderSettings::fogEndDistance = 150;
  for (int m = 0; m < 8; ++m)
    Material::Get("Bench" + std::to_string(m))->color = {0.2f + 0.1f * m, 0.8f - 0.08f * m, 0.5f, 1};
  for (int i = 0; i < primitives; ++i) {
    GameObject* g = GameObject::Create("p");
    g->transform()->SetPosition({float(i % 50) - 25, 0.5f, float(i / 50) * 1.5f - 10});
    g->transform()->SetEulerAngles({0, float(i * 7 % 360), 0});
    g->transform()->SetLocalScale(Vec3(0.8f));
    g->AddComponent<MeshFilter>()->SetMesh(static_cast<PrimitiveType>(i % 5));  // box .. capsule
    g->AddComponent<MeshRenderer>()->SetSharedMaterial("Bench" + std::to_string(i % 8));
  }
  images = {Draw2D::LoadImage("Textures/check_green"), Draw2D::LoadImage("Textures/check_checker")};
  const std::string label = "Passengers 128  Fare 4.50  Level 12 Park";  // 40 characters, 34 glyphs
  auto* painter = GameObject::Create("ui")->AddComponent<Painter>();
  painter->paint = [quads, glyphs, images, label] {
    for (int i = 0; i < quads; ++i) {
      const Rect r{float(i % 20) * 27, 40 + float(i / 20) * 30, 24, 24};
      if (i % 4 == 3)
        Draw2D::DrawRect(r, {0, 0, 0, 0.5f}, 6);
      else
        Draw2D::DrawImage(images[size_t(i / 100) % images.size()], r,
                          {.fill = FillMethod::Radial360, .fillAmount = 0.7f});
    }
    const int labels = (glyphs + 33) / 34;
    for (int i = 0; i < labels; ++i) Draw2D::DrawText(label, {10, 40 + float(i % 60) * 15}, 14, {1, 1, 1, 1});
  };
}

void BM_Frame(benchmark::State& state) {
  Engine::Init();
  if (Display::Open({.headless = true}) != DisplayKind::Offscreen) {
    state.SkipWithError("no offscreen GL context");
    Engine::Shutdown();
    return;
  }
  std::vector<Image> images;
  BuildScene(int(state.range(0)), int(state.range(1)), int(state.range(2)), images);
  Engine::TickFrames(5);
  for (auto _ : state) {
    Engine::Tick();
    Display::Finish();
  }
  const RenderStats& s = Display::stats();
  state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["drawCalls"] = s.drawCalls;
  state.counters["meshBatches"] = s.meshBatches;
  state.counters["instances"] = s.meshInstances;
  state.counters["quads2D"] = s.quads2D;
  state.counters["glyphs"] = s.glyphs;
  state.counters["build3D_ms"] = s.buildSeconds * 1000;
  Engine::Shutdown();
}
// The target load, and a typical park scene.
BENCHMARK(BM_Frame)
    ->Args({2000, 500, 2000})
    ->Args({600, 150, 500})
    ->Args({2000, 0, 0})
    ->Args({0, 500, 2000})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// CPU only: the 3D lists (sorting, grouping, matrices) and the 2D list (quads, shaped text from the
// cache) of one frame, without drawing.
void BM_BuildDrawLists(benchmark::State& state) {
  Engine::Init();
  std::vector<Image> images;
  BuildScene(int(state.range(0)), int(state.range(1)), int(state.range(2)), images);
  auto* painter = FindByName("ui")->GetComponent<Painter>();
  detail::SceneLists lists;
  Engine::TickFrames(2);
  for (auto _ : state) {
    lists.Build();
    detail::ResetFrame2D();
    painter->paint();
    benchmark::DoNotOptimize(detail::List2D().vertices.data());
  }
  state.counters["batches3D"] = double(lists.batches.size());
  state.counters["batches2D"] = double(detail::List2D().batches.size());
  state.counters["glyphs"] = detail::List2D().glyphs;
  detail::ResetFrame2D();
  Engine::Shutdown();
}
BENCHMARK(BM_BuildDrawLists)->Args({2000, 500, 2000})->Args({600, 150, 500})->Unit(benchmark::kMicrosecond);

}  // namespace
