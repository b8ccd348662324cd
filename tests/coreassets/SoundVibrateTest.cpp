/*
 * Covers feedback to the player: vibration pulses, the stored mute switches, sound playback and
 * the shipped sound clips. Vibration requests are gathered and read back from the haptics record
 * after a frame; sounds are read back from the audio device's history. Mute settings travel
 * through the settings store, so they have to be written before the sound service is first made,
 * and they must survive an engine restart. The clip tests load sounds by name and measure their
 * samples.
 */
#include <algorithm>
#include <cstdlib>

#include "core/AssetManager.h"
#include "core/SoundCache.h"
#include "core/SoundTool.h"
#include "core/VibrateSmoother.h"
#include "core/VibrateUtil.h"
#include "platform/audio/AudioDevice.h"
#include "platform/services/Haptics.h"
#include "tests/coreassets/CoreAssetsFixture.h"

using namespace eng;

namespace {

struct VibrateFixture : CoreAssetsFixture {
  void SetUp() override {
    CoreAssetsFixture::SetUp();
    GameObject::Create("Smoother")->AddComponent<VibrateSmoother>();
    // The switch is static and outlives a test, so it is reset here and again in TearDown.
    VibrateUtil::mute = false;
    // One frame lets the new component start, and clearing afterwards leaves an empty record for
    // the test.
    Engine::Tick();
    Haptics::Clear();
  }
  void TearDown() override {
    VibrateUtil::mute = false;
    CoreAssetsFixture::TearDown();
  }
};

}  // namespace

TEST_F(VibrateFixture, AtMostOnePulsePerFrame) {
  struct Case {
    int calls;
    std::vector<HapticPulse> expected;
  };
  // No request gives no pulse, one gives a light pulse, and 3 or 10 in the same frame merge into a
  // single medium one.
  const Case cases[] = {
      {0, {}}, {1, {HapticPulse::LightImpact}}, {3, {HapticPulse::MediumImpact}}, {10, {HapticPulse::MediumImpact}}};
  for (const Case& c : cases) {
    Haptics::Clear();
    for (int i = 0; i < c.calls; ++i) VibrateUtil::Play();
    Engine::Tick();
    Engine::Tick();  // nothing left over for the next frame
    std::vector<HapticPulse> got;
    for (auto& r : Haptics::Recorded()) got.push_back(r.pulse);
    EXPECT_EQ(got, c.expected) << c.calls << " requests";
  }
}

TEST_F(VibrateFixture, MutedSwitchConfirmsOnlyWhenSwitchedOnAgain) {
  VibrateUtil::mute = true;
  VibrateUtil::Play();
  VibrateUtil::PlayVibrateSwitch();
  Engine::TickFrames(3);
  EXPECT_TRUE(Haptics::Recorded().empty());
  VibrateUtil::PlayFail();  // the crash pulse ignores the switch
  // No frame has run since PlayFail, so this pulse goes out at once and does not wait to be
  // merged.
  ASSERT_EQ(Haptics::Recorded().size(), 1u);
  EXPECT_EQ(Haptics::Recorded()[0].pulse, HapticPulse::Failure);
  VibrateUtil::mute = false;
  VibrateUtil::PlayVibrateSwitch();
  Engine::Tick();
  ASSERT_EQ(Haptics::Recorded().size(), 2u);
  // A single switch request gives a medium pulse, where a single Play gives a light one.
  EXPECT_EQ(Haptics::Recorded()[1].pulse, HapticPulse::MediumImpact);
}

// The sound service reads its settings once, when it is first used; this test is the first use.
TEST_F(CoreAssetsFixture, StoredSfxMuteSilencesEffectsAndStays) {
  Prefs::SetInt("sfx_mute", 1);
  // A stored 1 under this key means vibration is muted, not that it is on; switching the mute off
  // below writes 0.
  Prefs::SetInt("vibrate", 1);
  SoundTool* tool = SoundTool::inst();
  EXPECT_TRUE(tool->sfxMute);
  EXPECT_FALSE(tool->musicMute);
  EXPECT_TRUE(tool->vibrateMute);
  ASSERT_TRUE(tool->soundGo());
  EXPECT_EQ(tool->soundGo()->name, "Sound");
  // Playback recorded earlier in the same process would otherwise spoil the empty-history check.
  Audio::Device().ClearHistory();
  // Built in memory so the test needs no sound file; the name is what the device history reports.
  auto clip = AudioClip::FromWav(
      {'R', 'I', 'F',  'F',  36, 0, 0,    0,    'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16,  0,   0, 0, 1, 0,
       1,   0,   0x22, 0x56, 0,  0, 0x44, 0xac, 0,   0,   2,   0,   16,  0,   'd', 'a', 't', 'a', 0, 0, 0, 0},
      "click");
  ASSERT_TRUE(clip);
  tool->PlaySoundEffect(clip, false);
  tool->PlaySoundEffect(clip, true);
  SoundCache::Play(clip);
  // Muted effects never reach the device at all; they are not merely played silently.
  EXPECT_TRUE(Audio::Device().history().empty());
  EXPECT_EQ(Prefs::GetInt("sfx_mute"), 1);
  tool->SwitchVibrateMute();
  EXPECT_EQ(Prefs::GetInt("vibrate"), 0);
  tool->SetSfxMute(false);
  tool->SetMixers("Music", "Sfx");
  SoundCache::Play(clip);
  ASSERT_EQ(Audio::Device().history().size(), 1u);
  EXPECT_EQ(Audio::Device().history()[0].clip, "click");
  EXPECT_EQ(tool->asSfx()->outputAudioMixerGroup, AudioMixerGroup::Named("Sfx"));
  tool->SetSfxMute(true);
  // A new engine run makes the service again, which reads the stored mute: still muted.
  Engine::Shutdown();
  Engine::Init(std::make_unique<VirtualClock>(0.02));
  // Fetched again because the pointer from before the restart must not be used any more.
  tool = SoundTool::inst();
  ASSERT_TRUE(tool->asSfx());
  EXPECT_TRUE(tool->asSfx()->mute());
}

TEST_F(CoreAssetsFixture, SoundCacheLoadsTheClockSoundOnce) {
  SoundCache::Init();
  EXPECT_TRUE(SoundCache::hasInit());
  EXPECT_FALSE(SoundCache::clock);  // asked for, not yet arrived
  ASSERT_TRUE(TickUntil([] { return SoundCache::clock != nullptr; }));
  EXPECT_GT(SoundCache::clock->length(), 0.1f);
  // Keeping the pointer lets the second Init be checked by identity: the same clip object must
  // still be there.
  auto first = SoundCache::clock;
  SoundCache::Init();
  Engine::TickFrames(3);
  EXPECT_EQ(SoundCache::clock, first);
}

TEST_F(CoreAssetsFixture, EverySynthesisedSoundLoadsAndTheLoopsHaveNoSeam) {
  struct Case {
    const char* name;
    float min, max;
    bool loop;
  };
  // Lengths are in seconds and both limits are exclusive. With four beats to a bar, sixteen bars
  // last 64 * 60 / 110 = 34.9 s and 64 * 60 / 90 = 42.7 s, inside the limits of the two tunes.
  const Case cases[] = {
      {"button_click", 0.02f, 1, false},
      {"one_min_passed", 0.02f, 1, false},
      {"vip", 0.02f, 1, false},
      {"fly0", 0.02f, 1, false},
      {"fly1", 0.02f, 1, false},
      {"fly2", 0.02f, 1, false},
      {"fly3", 0.02f, 1, false},
      {"window_open", 0.02f, 1, false},
      {"window_close", 0.02f, 1, false},
      {"coin", 0.02f, 1, false},
      {"horn", 0.2f, 0.5f, false},
      {"brake", 0.2f, 0.6f, false},
      {"door", 0.2f, 0.8f, false},
      {"board", 0.1f, 0.5f, false},
      {"crash", 0.5f, 1.2f, false},
      {"coins", 0.2f, 0.6f, false},
      {"cash_register", 0.4f, 1.2f, false},
      {"engine", 0.5f, 2, true},
      {"tune_bus", 30, 40, true},
      {"tune_park", 38, 48, true},  // sixteen bars at 110 and 90 BPM
  };
  for (const Case& c : cases) {
    // Fresh for each case, so a clip that fails to load cannot pass on the strength of the one
    // before it.
    std::shared_ptr<AudioClip> clip;
    // With false as the last argument the callback has run by the time the call returns, so no
    // frame is needed before the check.
    AssetManager<AudioClip>::LoadResource(std::string("Sound/") + c.name,
                                          std::function<void(std::shared_ptr<AudioClip>)>([&](auto v) { clip = v; }),
                                          false);
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->sampleRate(), 22050) << c.name;
    EXPECT_EQ(clip->channels(), 1) << c.name;
    EXPECT_GT(clip->length(), c.min) << c.name;
    EXPECT_LT(clip->length(), c.max) << c.name;
    const auto& s = clip->samples();
    int peak = 0, step = 0;
    for (size_t i = 1; i < s.size(); ++i) {
      peak = std::max(peak, std::abs(int(s[i])));
      // The largest jump between neighbouring samples is the yardstick for the loop seam below.
      step = std::max(step, std::abs(s[i] - s[i - 1]));
    }
    EXPECT_LT(peak, 32000) << c.name << " is made with headroom";
    if (c.loop) {
      // Looping puts the last sample next to the first, so that jump may be no larger than the
      // largest one inside the clip: if that is 900, a seam of 900 passes and 901 fails.
      EXPECT_LE(std::abs(s.front() - s.back()), step) << c.name << " clicks where it loops";
    }
  }
}
