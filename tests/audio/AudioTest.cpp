/*
 * Builds WAV clips in memory, plays them through sources, the device or the music player, and
 * judges the result by the device's play history, its channel state or the recorded mix. The
 * fixture starts the engine on a virtual clock of 0.02 s a tick, so 25 ticks are half a second of
 * sound. A recording must start before the sounds it measures. It holds interleaved stereo at
 * Mixer::kRate, of which Frequency and Rms read the left channel, with their ranges given in
 * frames and not in floats.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/ImaAdpcm.h"
#include "platform/audio/MusicPlayer.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

using namespace eng;

namespace {

// A mono 16-bit WAV of `samples` silent samples at 22 050 Hz.
std::vector<uint8_t> Wav(uint32_t samples) {
  // 44 header bytes, then two bytes a sample; the zero fill is the silence. Wav(100) is 244 bytes
  // long.
  std::vector<uint8_t> b(44 + samples * 2, 0);
  // WAV numbers are little-endian, so the low byte goes first whatever the host does: 22050 is
  // 0x5622 and is stored as 22 56 00 00.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
  };
  auto put16 = [&](size_t at, uint16_t v) {
    b[at] = static_cast<uint8_t>(v);
    b[at + 1] = static_cast<uint8_t>(v >> 8);
  };
  std::memcpy(&b[0], "RIFF", 4);
  // The RIFF size leaves out its own tag and size field: 236 for a file of 244 bytes.
  put32(4, static_cast<uint32_t>(b.size() - 8));
  std::memcpy(&b[8], "WAVEfmt ", 8);
  put32(16, 16);
  // Format 1 is plain PCM, followed by one channel. The byte rate below is 22050 samples of 2
  // bytes, 44100.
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
    // Tests index the history from 0, so plays left by an earlier test must not be in it.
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
  // Capturing starts after the good clip, so the two warnings counted below belong to the two
  // refusals, one each.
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
  // The theme starts before the tick, which fixes the history order: theme at 0, tick at 1, and
  // the later one-shot at 2.
  music->Play();
  sfx->clip = AudioClip::FromWav(Wav(2205), "tick");  // 0.1 s
  sfx->Play();
  EXPECT_TRUE(sfx->isPlaying());
  // 6 ticks are 0.12 s, past the end of both 0.1 s clips; the theme goes on because it loops.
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
  // Two Play calls and one audible one-shot. A fourth entry would mean the muted one-shot reached
  // the device.
  ASSERT_EQ(h.size(), 3u);
  EXPECT_EQ(h[0].clip, "theme");
  EXPECT_EQ(h[0].channel, Audio::kMusicChannel);
  EXPECT_EQ(h[2].clip, "tick");
  // The source plays at full volume, so the 0.5 comes from its mixer group.
  EXPECT_FLOAT_EQ(h[2].volume, 0.5f);
  g->SetActive(false);  // a disabled source stops
  EXPECT_FALSE(music->isPlaying());
}

namespace {

// A mono WAV of `seconds` of a sine at `hz` (rate 22 050 Hz), as PCM or IMA ADPCM.
std::vector<int16_t> Sine(float hz, float seconds, float amp = 0.5f) {
  std::vector<int16_t> s(static_cast<size_t>(seconds * 22050));
  // The phase is worked out from the index in double precision, not added up, so a long tone does
  // not drift off pitch.
  for (size_t i = 0; i < s.size(); ++i)
    s[i] = static_cast<int16_t>(amp * 32767 * std::sin(6.2831853 * hz * static_cast<double>(i) / 22050));
  return s;
}

std::vector<uint8_t> AdpcmWav(const std::vector<int16_t>& samples, int blockAlign) {
  const auto data = ImaAdpcm::Encode(samples, 1, blockAlign);
  std::vector<uint8_t> b;
  auto put = [&](uint32_t v, int n) {
    for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
  };
  auto tag = [&](const char* s) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(s[i]));
  };
  tag("RIFF");
  // "WAVE" takes 4 bytes, the fmt chunk 28 with its header, the fact chunk 12 and the data header
  // 8; the encoded blocks come on top.
  put(static_cast<uint32_t>(4 + 28 + 12 + 8 + data.size()), 4);
  tag("WAVE");
  tag("fmt ");
  put(20, 4);
  // Format 0x11 is IMA ADPCM. It has 4 bits a sample and an extension of 2 bytes that holds the
  // samples per block: 505 for a mono block of 256 bytes, one in the block header and two in each
  // of the other 252 bytes.
  put(0x11, 2);
  put(1, 2);
  put(22050, 4);
  put(11100, 4);
  put(static_cast<uint32_t>(blockAlign), 2);
  put(4, 2);
  put(2, 2);
  put(static_cast<uint32_t>(ImaAdpcm::SamplesPerBlock(blockAlign, 1)), 2);
  tag("fact");
  put(4, 4);
  // The fact chunk carries the true sample count. 6615 samples fill 14 blocks with room for 7070,
  // and without this count the padding would pass for sound.
  put(static_cast<uint32_t>(samples.size()), 4);
  tag("data");
  put(static_cast<uint32_t>(data.size()), 4);
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

std::shared_ptr<AudioClip> SineClip(const char* name, float hz, float seconds) {
  const auto s = Sine(hz, seconds);
  return AudioClip::FromWav(AdpcmWav(s, 256), name);
}

// Zero crossings upwards a second in the left channel of a stereo stretch.
float Frequency(const std::vector<float>& stereo, size_t from, size_t to) {
  int ups = 0;
  // Each comparison adds 1 when the wave goes from below zero to zero or above, which happens once
  // a cycle.
  for (size_t i = from + 1; i < to; ++i) ups += stereo[2 * (i - 1)] < 0 && stereo[2 * i] >= 0;
  // The count is whole, so a short stretch is coarse: over half a second one crossing more or less
  // shifts the result by 2 Hz. The tolerances in the tests leave room for that.
  return static_cast<float>(ups) * Mixer::kRate / static_cast<float>(to - from);
}

// A full sine of amplitude a gives a times 0.7071, which the expected values below build on.
float Rms(const std::vector<float>& stereo, size_t from, size_t to) {
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += stereo[2 * i] * stereo[2 * i];
  return static_cast<float>(std::sqrt(sum / static_cast<double>(to - from)));
}

}  // namespace

TEST(AudioClipLoad, AdpcmDecodesCloseToTheSamplesAndKeepsTheTrueLength) {
  const auto pcm = Sine(440, 0.3f);  // 6615 samples: the last block is padded
  auto clip = AudioClip::FromWav(AdpcmWav(pcm, 256), "tone");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->frames(), pcm.size());
  double err = 0;  // the step size needs a dozen samples to grow from its first, finest value
  for (size_t i = 12; i < pcm.size(); ++i) err = std::max(err, std::fabs(double(clip->samples()[i]) - pcm[i]));
  EXPECT_LT(err, 0.03 * 32767);
  EXPECT_EQ(clip->samples()[0], pcm[0]);  // a block starts from the exact sample
}

TEST_F(AudioFixture, APitchedLoopPlaysHigherAndGlidesItsVolume) {
  AudioDevice& d = Audio::Device();
  d.StartRecording();
  // Channel -1 leaves the choice to the device, which must answer with an effect channel and not
  // the music one.
  const int ch = d.Play(SineClip("hum", 220, 1.0f), -1, true, 0.5f);
  ASSERT_GE(ch, Audio::kFirstEffectChannel);
  Engine::TickFrames(25);  // 0.5 s
  d.SetPitch(ch, 2);
  // The glide takes 0.2 s, 10 of the 25 ticks that follow, so the last stretch of the recording is
  // at the new volume.
  d.SetVolume(ch, 0.1f, 0.2f);
  Engine::TickFrames(25);
  const auto& mix = d.recording();
  const size_t half = static_cast<size_t>(Mixer::kRate / 2);
  // Two halves of a second at two floats a frame.
  ASSERT_GE(mix.size(), 4 * half);
  EXPECT_NEAR(Frequency(mix, 0, half), 220, 5);
  // Measuring starts a little after the pitch change, which keeps the join out of the count.
  EXPECT_NEAR(Frequency(mix, half + 2205, 2 * half), 440, 10);
  // Volume 0.5 times the clip's amplitude 0.5 times 0.7071 is about 0.177; after the glide to 0.1
  // it is about 0.035.
  EXPECT_NEAR(Rms(mix, half - 2205, half), 0.5f * 0.5f * 0.7071f, 0.01f);
  EXPECT_NEAR(Rms(mix, 2 * half - 2205, 2 * half), 0.1f * 0.5f * 0.7071f, 0.01f) << "the glide arrived";
  EXPECT_TRUE(d.IsPlaying(ch)) << "a loop plays on";
  // The last argument stops the voice once it is silent, which ends even a loop. The fade lasts 5
  // ticks and the test runs 6.
  d.SetVolume(ch, 0, 0.1f, true);
  Engine::TickFrames(6);
  EXPECT_FALSE(d.IsPlaying(ch)) << "faded to silence, it stopped";
}

TEST_F(AudioFixture, TheMusicPlayerCrossFadesLoopsAndHonoursMute) {
  AudioDevice& d = Audio::Device();
  d.StartRecording();
  GameObject* g = GameObject::Create("Sound");
  auto* music = g->AddComponent<MusicPlayer>();
  auto bus = SineClip("tune_bus", 330, 0.25f), park = SineClip("tune_park", 660, 0.25f);
  music->Play(bus, 0.5f);
  const int first = music->deck();
  Engine::TickFrames(50);  // 1 s: the 0.25 s tune went round four times
  EXPECT_TRUE(d.IsPlaying(first));
  EXPECT_NEAR(d.Volume(first), 1, 1e-4);
  music->Play(bus, 0.5f);  // the same tune plays on
  EXPECT_EQ(music->deck(), first);
  music->Play(park, 0.5f);
  const int second = music->deck();
  EXPECT_NE(second, first);
  // 12 ticks are 0.24 s of a 0.5 s fade, so both decks stand near the middle, clear of the 0.2
  // limit. The 20 ticks after that carry the fade past its end.
  Engine::TickFrames(12);  // mid-fade: both sound
  EXPECT_TRUE(d.IsPlaying(first));
  EXPECT_GT(d.Volume(first), 0.2f);
  EXPECT_GT(d.Volume(second), 0.2f);
  Engine::TickFrames(20);
  EXPECT_FALSE(d.IsPlaying(first)) << "the old tune stops once faded out";
  EXPECT_NEAR(d.Volume(second), 1, 1e-4);
  const auto& mix = d.recording();
  // Two floats make a frame, so half the size is the frame count that Frequency expects.
  const size_t end = mix.size() / 2;
  EXPECT_NEAR(Frequency(mix, end - 4410, end), 660, 10) << "only the park tune is left";
  // Muting takes the deck to volume 0 but leaves it playing, so unmuting brings back the same tune
  // on the same deck.
  music->SetMute(true);
  Engine::TickFrames(20);
  EXPECT_TRUE(d.IsPlaying(second)) << "muted, it keeps its place";
  EXPECT_EQ(d.Volume(second), 0);
  music->SetMute(false);
  Engine::TickFrames(20);
  EXPECT_NEAR(d.Volume(second), 1, 1e-4);
}

TEST_F(AudioFixture, TheMixBendsBelowFullScaleAndTheHistoryStopsGrowing) {
  AudioDevice& d = Audio::Device();
  d.StartRecording();
  // All three start in the same tick and so in phase. Each peaks at 0.5, and a plain sum would
  // reach 1.5.
  for (int i = 0; i < 3; ++i) d.Play(SineClip("loud", 200, 0.5f), -1, false, 1);
  Engine::TickFrames(10);
  float peak = 0;
  for (float s : d.recording()) peak = std::max(peak, std::fabs(s));
  // A peak above the knee proves that the mix got loud enough to be bent; without this the next
  // check could pass on a quiet mix.
  EXPECT_GT(peak, Mixer::kKnee);
  EXPECT_LT(peak, 1.0f) << "three loud voices bend under full scale instead of clipping";
  auto tick = SineClip("tick", 1000, 0.01f);
  for (int i = 0; i < 300; ++i) d.Play(tick, -1, false, 1);
  // 303 sounds were played by now. The history keeps 256, and the newest must be among them.
  EXPECT_EQ(d.history().size(), 256u);
  EXPECT_EQ(d.history().back().clip, "tick");
}
