// The cost of sound and effects in a frame: mixing a 60th of a second with the engine loop
// pitched, a tune and six one-shots over them; and a frame that starts a crash's pooled particle
// burst against one that does not (the crash frame must stay cheap).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/FxPlayer.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "tests/support/ToneWav.h"

using namespace eng;

namespace {

std::shared_ptr<AudioClip> Tone(float hz, float seconds) {
  return AudioClip::FromWav(tonewav::Tone(hz, seconds), "tone");
}

void BM_MixAFrame(benchmark::State& state) {
  Mixer mixer;
  mixer.Start(Tone(90, 1), 3, true, 0.4f, 1.4f);  // the engine
  mixer.Start(Tone(220, 4), 1, true, 0.3f);       // the tune
  auto shot = Tone(880, 30);                      // one-shots that never end here
  for (int v = 4; v < 10; ++v) mixer.Start(shot, v, true, 0.5f);
  constexpr int kFrames = Mixer::kRate / 60;
  std::vector<float> out(2 * kFrames);
  for (auto _ : state) {
    mixer.Mix(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["voices"] = 8;
}
BENCHMARK(BM_MixAFrame);

void Frames(benchmark::State& state, bool crash) {
  Engine::Init(std::make_unique<VirtualClock>(1.0 / 60.0));
  Paths::SetContentDir(FF_CONTENT_DIR);
  FxPlayer::Prepare();
  int i = 0;
  for (auto _ : state) {
    if (crash && i++ % 60 == 0) FxPlayer::Play(FxKind::Crash, {0, 1, 0});
    Engine::Tick();
  }
  state.counters["particles"] = FxPlayer::particles(FxKind::Crash);
  Engine::Shutdown();
}
void BM_FrameWithoutEffects(benchmark::State& state) { Frames(state, false); }
void BM_FrameWithACrashEverySecond(benchmark::State& state) { Frames(state, true); }
BENCHMARK(BM_FrameWithoutEffects);
BENCHMARK(BM_FrameWithACrashEverySecond);

}  // namespace
