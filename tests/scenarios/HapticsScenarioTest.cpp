// Haptic pulses in the game scene reach the device layer: at most one a frame, light for one
// event, medium for several, the failure pulse at once; a device without a motor flashes.
#include "tests/scenarios/GameSceneTest.h"

#include <map>
#include <memory>
#include <vector>

#include "app/farefair/HapticFlash.h"
#include "core/VibrateUtil.h"
#include "platform/core/Time.h"
#include "platform/services/Haptics.h"

namespace {

// Stands in for a rumble motor: what it was asked to play, frame by frame.
class RecordingDevice : public eng::HapticDevice {
 public:
  struct Hit {
    eng::HapticPulse pulse;
    int frame;
  };
  explicit RecordingDevice(std::vector<Hit>& hits) : _hits(hits) {}
  void Pulse(eng::HapticPulse pulse) override { _hits.push_back({pulse, eng::Time::frameCount}); }
  const char* name() const override { return "recording"; }

 private:
  std::vector<Hit>& _hits;
};

struct Haptics : GameSceneTest {
  void SetUp() override {
    OpenSave("haptics", 3);
    VibrateUtil::mute = false;
    eng::Haptics::SetDevice(std::make_unique<RecordingDevice>(hits));
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    eng::Engine::Tick();
  }
  void TearDown() override {
    eng::Haptics::SetDevice(nullptr);
    VibrateUtil::mute = false;
    GameSceneTest::TearDown();
  }
  std::vector<RecordingDevice::Hit> hits;
};

TEST_F(Haptics, TheGameSceneTurnsEachFramesEventsIntoOnePulse) {
  using P = eng::HapticPulse;
  struct Case {
    int events;
    std::vector<P> want;
  };
  for (const Case& c :
       {Case{0, {}}, Case{1, {P::LightImpact}}, Case{3, {P::MediumImpact}}, Case{10, {P::MediumImpact}}}) {
    hits.clear();
    for (int i = 0; i < c.events; ++i) VibrateUtil::Play();
    eng::Engine::Tick();
    eng::Engine::Tick();
    std::vector<P> got;
    for (auto& h : hits) got.push_back(h.pulse);
    EXPECT_EQ(got, c.want) << c.events << " events in a frame";
  }
  // Switched off: events and the switch's own pulse play nothing; the failure pulse still does.
  hits.clear();
  VibrateUtil::mute = true;
  VibrateUtil::Play();
  VibrateUtil::PlayVibrateSwitch();
  eng::Engine::Tick();
  EXPECT_TRUE(hits.empty());
  VibrateUtil::PlayFail();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].pulse, P::Failure);
  EXPECT_EQ(hits[0].frame, eng::Time::frameCount) << "at once, not late in the frame";
  // Switched on again: the confirmation is a medium pulse.
  hits.clear();
  VibrateUtil::mute = false;
  VibrateUtil::PlayVibrateSwitch();
  eng::Engine::Tick();
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_EQ(hits[0].pulse, P::MediumImpact);
}

// Passengers boarding at the first station pulse the device, never twice in one frame.
TEST_F(Haptics, BoardingPassengersPulseTheDeviceAtMostOnceAFrame) {
  Start(1);
  hits.clear();
  ASSERT_TRUE(DriveUntil(40, [] { return CountPassengers(PassengerState::SIT) == 3; })) << "nobody sat";
  ASSERT_GE(hits.size(), 1u) << "boarding plays pulses";
  std::map<int, int> perFrame;
  for (auto& h : hits) {
    EXPECT_NE(h.pulse, eng::HapticPulse::Failure);
    EXPECT_EQ(++perFrame[h.frame], 1) << "two pulses in frame " << h.frame;
  }
}

TEST(HapticFlashTest, APulseWithoutAMotorFlashesTheScreenBriefly) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  ff::HapticFlash flash;
  flash.Install();
  eng::Haptics::SetDevice(nullptr);
  EXPECT_STREQ(eng::Haptics::device().name(), "screen flash");
  eng::Haptics::Play(eng::HapticPulse::LightImpact);
  const float light = flash.alpha();
  eng::Haptics::Play(eng::HapticPulse::Failure);
  EXPECT_GT(light, 0);
  EXPECT_GT(flash.alpha(), light) << "a failure flashes harder";
  eng::Engine::TickFrames(30);
  EXPECT_EQ(flash.alpha(), 0) << "gone within half a second";
  eng::Haptics::SetFlashHook(nullptr);
  eng::Engine::Shutdown();
}

}  // namespace
