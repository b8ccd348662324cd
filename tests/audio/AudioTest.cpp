#include <gtest/gtest.h>

#include <cstring>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace eng;

namespace {

// A mono 16-bit WAV of `samples` silent samples at 22 050 Hz.
std::vector<uint8_t> Wav(uint32_t samples) {
  std::vector<uint8_t> b(44 + samples * 2, 0);
  auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i)); };
  auto put16 = [&](size_t at, uint16_t v) { b[at] = static_cast<uint8_t>(v); b[at + 1] = static_cast<uint8_t>(v >> 8); };
  std::memcpy(&b[0], "RIFF", 4);
  put32(4, static_cast<uint32_t>(b.size() - 8));
  std::memcpy(&b[8], "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);
  put16(22, 1);
  put32(24, 22050);
  put32(28, 44100);
  put16(32, 2);
  put16(34, 16);
  std::memcpy(&b[36], "data", 4);
  put32(40, samples * 2);
  return b;
}

struct AudioFixture : ::testing::Test {
  void SetUp() override {
    Engine::Init(std::make_unique<VirtualClock>(0.02));
    Audio::Device().ClearHistory();
  }
  void TearDown() override { Engine::Shutdown(); }
};

}  // namespace

TEST(AudioClipLoad, MeasuresWavAndRefusesOtherBytes) {
  auto clip = AudioClip::FromWav(Wav(11025), "half");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-4);
  EXPECT_EQ(clip->sampleRate(), 22050);
  LogCapture log;
  EXPECT_FALSE(AudioClip::FromWav({'R', 'I', 'F', 'F'}, "short"));
  auto truncated = Wav(100);
  truncated.resize(30);  // the fmt chunk is cut
  EXPECT_FALSE(AudioClip::FromWav(truncated, "cut"));
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(AudioFixture, NullDeviceUnderTestsKeepsTimeAndHistory) {
  ASSERT_TRUE(Audio::Device().isNull());  // SDL_AUDIODRIVER=dummy
  GameObject* g = GameObject::Create("Sound");
  auto* sfx = g->AddComponent<AudioSource>();
  auto* music = g->AddComponent<AudioSource>();
  music->music = true;
  music->loop = true;
  music->clip = AudioClip::FromWav(Wav(2205), "theme");
  music->Play();
  sfx->clip = AudioClip::FromWav(Wav(2205), "tick");  // 0.1 s
  sfx->Play();
  EXPECT_TRUE(sfx->isPlaying());
  Engine::TickFrames(6);
  EXPECT_FALSE(sfx->isPlaying());
  EXPECT_TRUE(music->isPlaying());  // looping
  sfx->SetMute(true);
  sfx->PlayOneShot(sfx->clip);  // a muted source plays nothing
  auto group = std::make_shared<AudioMixerGroup>(AudioMixerGroup{"sfx", 0.5f});
  sfx->outputAudioMixerGroup = group;
  sfx->SetMute(false);
  sfx->PlayOneShot(sfx->clip);
  const auto& h = Audio::Device().history();
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].clip, "theme");
  EXPECT_EQ(h[0].channel, Audio::kMusicChannel);
  EXPECT_EQ(h[2].clip, "tick");
  EXPECT_FLOAT_EQ(h[2].volume, 0.5f);
  g->SetActive(false);  // a disabled source stops
  EXPECT_FALSE(music->isPlaying());
}
