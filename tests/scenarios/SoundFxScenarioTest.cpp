// What the player hears and sees around the bus and the park, in the game scene on the virtual
// clock: the headless audio device records every sound asked for and where its voices stand.
#include "tests/scenarios/GameSceneTest.h"

#include <algorithm>
#include <string>

#include "bus/Bus.h"
#include "bus/EngineNote.h"
#include "core/FxPlayer.h"
#include "core/SoundCache.h"
#include "core/SoundTool.h"
#include "platform/audio/AudioDevice.h"
#include "shell/GamingCenter.h"

namespace {

struct SoundFx : GameSceneTest {
  void SetUp() override {
    OpenSave("soundfx", 7);
    SoundCache::Init();
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    ASSERT_TRUE(PlayUntil(5, [] { return SoundCache::allLoaded(); })) << "the sounds did not arrive";
    SoundTool::inst()->SetSfxMute(false);
    SoundTool::inst()->SetMusicMute(false);
    eng::Audio::Device().ClearHistory();
  }
  void TearDown() override {
    SoundTool::inst()->SetSfxMute(false);
    SoundTool::inst()->SetMusicMute(false);
    GameSceneTest::TearDown();
  }
  static int Played(const std::string& name) {
    const auto& h = eng::Audio::Device().history();
    return static_cast<int>(
        std::count_if(h.begin(), h.end(), [&](const auto& p) { return p.clip == "Sound/" + name; }));
  }
  static eng::AudioSource* engine() { return SoundTool::inst()->asLoop(); }
};

}  // namespace

// Level 2: the engine idles, climbs in pitch with speed, the door opens at the first station with
// a chime for each boarding, letting go at speed brakes with dust, and the crash at the first
// crossing sounds, throws sparks and debris, and the effect pools stay as they are after it.
TEST_F(SoundFx, DrivingALevelSoundsTheEngineStationBrakesAndCrash) {
  Start(2);
  Play(0.5f);
  ASSERT_TRUE(engine()->isPlaying()) << "the engine runs";
  EXPECT_NEAR(engine()->pitch(), EngineNote::PitchAt(0), 1e-3);
  Hold();
  Play(1.5f);
  const float share = car()->curSpeed() / car()->topSpeed();
  ASSERT_GT(share, 0.5f);
  EXPECT_NEAR(engine()->pitch(), EngineNote::PitchAt(share), 0.02f) << "the pitch follows the speed";
  EXPECT_GT(engine()->pitch(), EngineNote::PitchAt(0) * 1.4f);
  EXPECT_GT(engine()->volume(), EngineNote::VolumeAt(0, false));
  Release();
  Play(0.1f);
  EXPECT_EQ(Played("brake"), 1) << "letting go at speed brakes";
  EXPECT_EQ(FxPlayer::playing(FxKind::BrakeDust), 2) << "a puff at each rear wheel";
  ASSERT_TRUE(PlayUntil(10, [] { return car()->curSpeed() == 0; }));
  Play(1);
  EXPECT_EQ(FxPlayer::playing(FxKind::BrakeDust), 0) << "the dust has settled";
  EXPECT_NEAR(engine()->volume(), EngineNote::VolumeAt(0, false), 1e-3) << "the engine idles down";
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); })) << "no crash; the bus reached " << car()->distance();
  EXPECT_EQ(Played("crash"), 1);
  EXPECT_EQ(FxPlayer::playing(FxKind::Crash), 1);
  EXPECT_GT(FxPlayer::particles(FxKind::Crash), 30) << "flash, sparks, debris and smoke";
  eng::Engine::Tick();
  EXPECT_EQ(engine()->volume(), 0) << "a crashed bus's engine falls silent";
  Release();
  Play(4);  // the bus is rebuilt behind the crash
  ASSERT_FALSE(car()->isCrashed());
  EXPECT_TRUE(engine()->isPlaying()) << "the rebuilt bus has its engine";
  EXPECT_EQ(FxPlayer::playing(FxKind::Crash), 0);
  const int crashCopies = FxPlayer::pooled(FxKind::Crash), dustCopies = FxPlayer::pooled(FxKind::BrakeDust);
  for (int i = 0; i < 3; ++i) {  // brake again and again: the pools reuse their copies
    Hold();
    Play(1.2f);
    Release();
    Play(1.5f);
  }
  EXPECT_EQ(FxPlayer::pooled(FxKind::BrakeDust), dustCopies);
  EXPECT_EQ(FxPlayer::pooled(FxKind::Crash), crashCopies);
  EXPECT_LE(dustCopies, FxPlayer::POOL);
}

TEST_F(SoundFx, BoardingChimesAndTheDoorSoundAtAStation) {
  Start(1);
  ASSERT_TRUE(DriveUntil(40, [] { return CountPassengers(PassengerState::SIT) >= 3; })) << "nobody sat";
  EXPECT_GE(Played("door"), 1);
  EXPECT_GE(Played("board"), 1);
  EXPECT_LE(Played("board"), CountPassengers(PassengerState::SIT)) << "at most a chime a boarding";
  ASSERT_TRUE(DriveUntil(20, [] { return Bus::inst && !Bus::inst->curStation(); })) << "the bus never left";
  EXPECT_EQ(Played("horn"), 1) << "a toot as it pulls away";
}

// At the toll gate every passenger pays: the register rings (a few times a second at most) and
// coins arc towards the booth.
TEST_F(SoundFx, TheTollGateRingsTheRegisterAndThrowsCoins) {
  Start(1);
  ASSERT_TRUE(DriveUntil(120, [] { return Played("cash_register") > 0; })) << "nobody paid at the toll";
  EXPECT_GE(FxPlayer::playing(FxKind::TollCoins), 1);
  EXPECT_GT(FxPlayer::particles(FxKind::TollCoins), 0);
  Drive(6);
  EXPECT_LE(FxPlayer::pooled(FxKind::TollCoins), FxPlayer::POOL) << "a queue of payers reuses the pool";
}

// With "sfx_mute" stored as 1 nothing of the effects sounds, the engine included; "music_mute"
// keeps the tune in place but silent.
TEST_F(SoundFx, MutesSilenceTheEffectsTheEngineAndTheMusic) {
  SoundTool::inst()->SetSfxMute(true);
  SoundTool::inst()->SetMusicMute(true);
  GamingCenter::inst->JoinBus(1);
  Start(2);
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); }));
  eng::AudioDevice& d = eng::Audio::Device();
  EXPECT_EQ(Played("crash"), 0);
  EXPECT_EQ(Played("brake") + Played("door") + Played("board"), 0);
  EXPECT_TRUE(engine()->mute());
  EXPECT_EQ(d.Volume(eng::Audio::kMusicDeckA) + d.Volume(eng::Audio::kMusicDeckB), 0);
  EXPECT_EQ(eng::Prefs::GetInt("sfx_mute"), 1);
  EXPECT_EQ(eng::Prefs::GetInt("music_mute"), 1);
  SoundTool::inst()->SetMusicMute(false);
  Play(1);
  const int deck = SoundTool::inst()->music()->deck();
  ASSERT_GE(deck, 0);
  EXPECT_NEAR(d.Volume(deck), SoundTool::kMusicLevel, 1e-3) << "unmuted, the tune comes back";
}

// The bus tune plays in bus mode; entering the park cross-fades to the park tune, and the bus
// tune stops once faded out.
TEST_F(SoundFx, TheMusicCrossFadesAtTheModeSwitch) {
  eng::AudioDevice& d = eng::Audio::Device();
  GamingCenter::inst->JoinBus(1);
  Play(2);
  eng::MusicPlayer* music = SoundTool::inst()->music();
  ASSERT_TRUE(music->tune());
  EXPECT_EQ(music->tune()->name(), "Sound/tune_bus");
  const int busDeck = music->deck();
  EXPECT_NEAR(d.Volume(busDeck), SoundTool::kMusicLevel, 1e-3);
  GamingCenter::inst->JoinIdle(1);
  Play(0.5f);
  EXPECT_EQ(music->tune()->name(), "Sound/tune_park");
  EXPECT_NE(music->deck(), busDeck);
  EXPECT_TRUE(d.IsPlaying(busDeck)) << "mid-fade the bus tune is still heard";
  Play(2);
  EXPECT_FALSE(d.IsPlaying(busDeck));
  EXPECT_NEAR(d.Volume(music->deck()), SoundTool::kMusicLevel, 1e-3);
  Play(45);  // longer than the tune: it loops
  EXPECT_TRUE(d.IsPlaying(music->deck()));
}
