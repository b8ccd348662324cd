// Costs of the tween scheduler and the animator per frame. Figures only; nothing is asserted.
#include <benchmark/benchmark.h>

#include "platform/anim/Animator.h"
#include "platform/anim/Tween.h"
#include "platform/core/Engine.h"

namespace {

// One frame with `n` running tweens (endless yoyo moves, so none ends while measured); the
// figure includes the rest of the engine frame, which is nearly empty here.
void BM_TweenFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  for (int i = 0; i < n; ++i) {
    eng::GameObject* g = eng::GameObject::Create("t");
    eng::Tween::Move(g->transform(), {static_cast<float>(i % 10), 1, 0}, 0.5f + 0.001f * static_cast<float>(i))
        ->SetLoops(-1, eng::LoopType::Yoyo)
        ->SetEase(eng::Ease::InOutQuad);
  }
  eng::Engine::TickFrames(3);
  for (auto _ : state) eng::Engine::Tick();
  state.counters["per_tween"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_TweenFrame)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Making and finishing short tweens: 100 a frame, each lasting two frames.
void BM_TweenChurn(benchmark::State& state) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  float sink = 0;
  for (auto _ : state) {
    for (int i = 0; i < 100; ++i) eng::Tween::Float(0, 1, 0.03f, [&sink](float v) { sink += v; });
    eng::Engine::Tick();
  }
  benchmark::DoNotOptimize(sink);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_TweenChurn)->Unit(benchmark::kMicrosecond);

// One frame of `n` walking animators posing six parts each.
void BM_AnimatorFrame(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60));
  auto ctrl = eng::AnimatorController::Load("Animators/Tourist");
  for (int i = 0; i < n; ++i) {
    eng::GameObject* g = eng::GameObject::Create("Tourist");
    eng::GameObject* body = eng::GameObject::Create("Body", g->transform());
    for (const char* part : {"Head", "LeftArm", "RightArm", "LeftLeg", "RightLeg"})
      eng::GameObject::Create(part, body->transform());
    auto* anm = g->AddComponent<eng::Animator>();
    anm->SetController(ctrl);
    anm->SetFloat("speed", 1);
  }
  eng::Engine::TickFrames(3);
  for (auto _ : state) eng::Engine::Tick();
  state.counters["per_animator"] = benchmark::Counter(
      static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  eng::Engine::Shutdown();
}
BENCHMARK(BM_AnimatorFrame)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
