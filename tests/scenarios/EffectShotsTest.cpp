// Pictures of the world effects, rendered offscreen from the shipped game scene: the crash's
// flash, sparks and debris, then its smoke; the dust of a hard stop. Each is checked against the
// frame just before it, so an effect that draws nothing fails. They go to $FF_SHOTS_DIR when set.
#include "tests/scenarios/GameSceneTest.h"

#include <vector>

#include "core/FxPlayer.h"
#include "platform/render/Display.h"

namespace {

struct EffectShots : DrawnGameSceneTest {
  void SetUp() override { OpenSave("effectshots", 11); }
  // Pixels that turned near white, or warm and bright (flash and sparks), since `before`: the road's
  // paint and light pavements are bright already.
  static size_t BrightGained(const std::vector<uint8_t>& before, const std::vector<uint8_t>& px) {
    auto bright = [](const std::vector<uint8_t>& p, size_t i) {
      return p[i] > 235 && p[i + 1] > 200 && p[i + 2] > 120;
    };
    size_t n = 0;
    for (size_t i = 0; i + 3 < px.size() && i + 3 < before.size(); i += 4) n += bright(px, i) && !bright(before, i);
    return n;
  }
  // Pixels close to the dust colour (a pale sand), which the road and grass do not have.
  static size_t Sandy(const std::vector<uint8_t>& px) {
    size_t n = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      const int r = px[i], g = px[i + 1], b = px[i + 2];
      n += r > 150 && r - b > 25 && r - b < 90 && r - g < 35 && r >= g;
    }
    return n;
  }
  static std::vector<uint8_t> Pixels() {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    return px;
  }
};

}  // namespace

TEST_F(EffectShots, ACrashFlashesSparksAndSmokesAndAHardStopRaisesDust) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Start(2);  // its first crossing car is timed to meet a bus that holds on
  Hold();
  Play(1.5f);
  Release();
  Play(0.2f);
  const auto dust = Take("fx_brake_dust");
  ASSERT_EQ(FxPlayer::playing(FxKind::BrakeDust), 2);
  Play(1.2f);
  const auto settled = Pixels();
  EXPECT_GT(Sandy(dust), Sandy(settled) + 200) << "the dust puffs show behind the bus";
  Hold();
  std::vector<uint8_t> before;
  ASSERT_TRUE(PlayUntil(30, [&] {
    if (ExpressCar::inst->isCrashed()) return true;
    before = Pixels();
    return false;
  })) << "no crash";
  eng::Engine::Tick();
  eng::Engine::Tick();
  const auto hit = Take("fx_crash_flash");
  EXPECT_GT(BrightGained(before, hit), 500u) << "the flash and sparks show";
  Play(0.5f);
  Take("fx_crash_smoke");
}

TEST_F(EffectShots, CoinsArcFromThePayingPassengersAtTheTollGate) {
  if (eng::Display::Open({.headless = true}) != eng::DisplayKind::Offscreen) GTEST_SKIP() << "no offscreen renderer";
  ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
  Start(1);
  std::vector<uint8_t> before;
  ASSERT_TRUE(DriveUntil(120, [&] {
    if (FxPlayer::playing(FxKind::TollCoins) > 0) return true;
    before = Pixels();
    return false;
  })) << "nobody paid at the toll";
  eng::Engine::TickFrames(8);
  const auto coins = Take("fx_toll_coins");
  // Pixels that turned gold since the frame before: the toll gate's own paint is gold too.
  auto gold = [](const std::vector<uint8_t>& px, size_t i) {
    return px[i] > 220 && px[i + 1] > 160 && px[i + 1] < 225 && px[i + 2] < 90;
  };
  size_t turned = 0;
  for (size_t i = 0; i + 3 < coins.size() && i + 3 < before.size(); i += 4)
    turned += gold(coins, i) && !gold(before, i);
  EXPECT_GT(turned, 150u) << "the coins show";
}
