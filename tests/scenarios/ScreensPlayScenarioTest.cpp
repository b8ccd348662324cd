// A player's run through the bus-mode screens, on the real game scene headless on the virtual
// clock, with nothing but fingers on the screen: tap the HUD, hold to drive, stop at a station,
// crash into a crossing car, watch the revive video, lose the passengers one by one to the cones
// on the road, reach the finish with nobody aboard, tap "try again".
//
// The level is a small one written by the test: a straight road with one station, a car crossing
// it timed to meet a bus that holds on, and three cones further on. It lies in a content folder of
// its own that links everything else to the shipped content.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/PlayerBuffer.h"
#include "bus/VehicleBase.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/ParticleSystem.h"
#include "platform/services/AdService.h"
#include "platform/ui/UIRoot.h"
#include "services/AdLabor.h"
#include "services/AdSceneName.h"
#include "services/AdScreen.h"
#include "services/AdServiceSetup.h"
#include "shell/GameText.h"
#include "shell/GamingCenter.h"
#include "ui/FailWindow.h"
#include "ui/GamingWindow.h"
#include "ui/UIEmojiParticleCom.h"
#include "ui/UIFadeProxy.h"
#include "ui/UIReviveCom.h"
#include "ui/UITool.h"
#include "ui/WinTool.h"
#include "ui/WindowManager.h"

namespace fs = std::filesystem;
using nlohmann::ordered_json;

namespace {

constexpr float ROAD_LENGTH = 240;
constexpr float STATION_AT = 30;
constexpr int WAITING = 3;
constexpr float CAR1_AT = 100, CAR1_STARTS = 60;
constexpr float CONES_AT[] = {140, 170, 200};
constexpr const char* LEVEL_PATH = "PlayFixture/Level_Screens";

ordered_json Vec(float x, float y, float z) { return ordered_json::array({x, y, z}); }

// A car that starts crossing the road at `z` when the bus has come `startsAt` along it; at 4 u/s
// from 8 units left of the road it stands in the bus's lane from about 1.2 s to 2.8 s later,
// which is when a bus holding on at full speed gets there.
ordered_json CrossingCar(const std::string& name, float z, float startsAt) {
  return {{"name", name},
          {"prefab", "Prefabs/TrafficCar"},
          {"position", Vec(-8, 0, z)},
          {"components",
           {{{"type", "OneWayCar"},
             {"zellTag", "EnemyCar"},
             {"desireVelocity", 4},
             {"distance2Move", startsAt},
             {"tlBegin", Vec(-8, 0, z)},
             {"tlEnd", Vec(16, 0, z)},
             {"_destoryOnEnd", true},
             {"_forceCrashed", 15}}}}};
}

// A light obstacle on the road: each knock throws one passenger out of the bus.
ordered_json Cone(const std::string& name, float z) {
  return {{"name", name},
          {"tag", "Enemy"},
          {"position", Vec(0, 0.6f, z)},
          {"components",
           {{{"type", "MeshFilter"}, {"_mesh", "cone"}},
            {{"type", "MeshRenderer"}, {"_material", "Cone"}},
            {{"type", "BoxCollider"}, {"isTrigger", true}},
            {{"type", "Rigidbody"}, {"isKinematic", true}},
            {{"type", "NormalCrashAwayItem"}}}}};
}

ordered_json FixtureLevel() {
  ordered_json cones = ordered_json::array();
  for (float z : CONES_AT) cones.push_back(Cone("Cone" + std::to_string(cones.size()), z));
  ordered_json keys = ordered_json::array(), dist = ordered_json::array();
  for (float z = 0; z <= ROAD_LENGTH; z += 4) {
    keys.push_back(Vec(0, 0, z));
    dist.push_back(z);
  }
  ordered_json station = {
      {"name", "BusStation0"},
      {"position", Vec(6.5f, 0, STATION_AT)},
      {"components",
       {{{"type", "BoxCollider"}, {"isTrigger", true}, {"center", Vec(-3, 1, 0)}, {"size", Vec(6, 2, 10)}},
        {{"type", "BusStation"},
         {"cntPassengers", WAITING},
         {"idxInLevel", 1},
         {"_sitArea", "Stations/BusStation0/Area"}}}},
      {"children",
       {{{"name", "Area"},
         {"position", Vec(1.5f, 0, 0)},
         {"scale", Vec(3, 1, 8)},
         {"components", {{{"type", "RectSlotArea"}, {"_vecSize", ordered_json::array({1, 3})}}}}}}}};
  ordered_json finish = {{"name", "Finish"},
                         {"position", Vec(0, 0, ROAD_LENGTH)},
                         {"children",
                          {{{"name", "In"}},
                           {{"name", "FinishTrigger"},
                            {"tag", "Finish"},
                            {"position", Vec(0, 1, -6)},
                            {"components", {{{"type", "BoxCollider"}, {"isTrigger", true}, {"size", Vec(12, 3, 2)}}}},
                            {"children", {{{"name", "Ending"}, {"position", Vec(9, -1, 6)}}}}}}}};
  return {{"name", "Level_Screens"},
          {"components", {{{"type", "LevelInfo"}, {"theme", 1}}}},
          {"children",
           {{{"name", "Path"},
             {"components",
              {{{"type", "PathRoute"},
                {"_lstKeyPos", keys},
                {"_lstDistanceFromBegin", dist},
                {"_totalLength", ROAD_LENGTH}}}}},
            {{"name", "Ground"},
             {"position", Vec(0, -0.5f, ROAD_LENGTH / 2)},
             {"components", {{{"type", "BoxCollider"}, {"size", Vec(80, 1, ROAD_LENGTH + 80)}}}}},
            {{"name", "Stations"}, {"children", {station}}},
            {{"name", "Traffic"}, {"children", {CrossingCar("CrossCar1", CAR1_AT, CAR1_STARTS)}}},
            {{"name", "Obstacles"}, {"children", cones}},
            finish}}};
}

// The shipped content with one more folder of resources: every entry is a link to the real one.
fs::path ContentWithFixture(const fs::path& root) {
  const fs::path real = FF_CONTENT_DIR;
  fs::remove_all(root);
  fs::create_directories(root / "Resources" / "PlayFixture");
  for (auto& e : fs::directory_iterator(real))
    if (e.path().filename() != "Resources") fs::create_symlink(e.path(), root / e.path().filename());
  for (auto& e : fs::directory_iterator(real / "Resources"))
    fs::create_symlink(e.path(), root / "Resources" / e.path().filename());
  std::ofstream(root / "Resources" / (std::string(LEVEL_PATH) + ".json")) << FixtureLevel().dump(1);
  return root;
}

class ScreensPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("ff_screens_play_" + std::to_string(getpid()));
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(ContentWithFixture(_dir / "content"));
    eng::Prefs::Open(_dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(5);
    VehicleBase::freeze = false;
    // What start-up does before the game scene: the UI folder, the windows, the ad service.
    UITool::Reset();
    WindowManager::ResetAll();
    WinTool::ResetRegistration();
    UITool::UI_DIR = "UI/";
    WinTool::RegisterWindows();
    AdLabor::Reset();
    eng::AdService::inst().Reset();
    ASSERT_TRUE(AdServiceSetup::Start("always", 3));
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    Frames(1);
    ASSERT_TRUE(GamingCenter::inst && BusGameManager::inst) << "the game scene lacks its managers";
    BusGameManager::inst->rookieLevel = {LEVEL_PATH};
    ASSERT_TRUE(BusGameManager::inst->rookieLevel) << "the fixture level did not load";
  }
  void TearDown() override {
    eng::Input::Clear();
    eng::Engine::Shutdown();
    WindowManager::ResetAll();
    WinTool::ResetRegistration();
    UITool::Reset();
    AdLabor::Reset();
    eng::AdService::inst().Reset();
    eng::Prefs::Close();
    BusGameManager::gameLv = 1;
    VehicleBase::freeze = false;
    std::error_code ec;
    fs::remove_all(_dir, ec);
  }

  static void Frames(int n) { eng::Engine::TickFrames(n); }
  static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }

  // Where a finger goes to touch the middle of a UI object, in screen pixels.
  static eng::Vec2 ScreenPointOf(const eng::UIObject* o, eng::Vec2 at = {0.5f, 0.5f}) {
    return eng::UIRoot::inst().UIToScreen(o->LocalToGlobal(o->size() * at));
  }
  static void Tap(eng::Vec2 screen) {
    eng::Input::FingerDown(0, screen);
    Frames(1);
    eng::Input::FingerUp(0, screen);
    Frames(1);
  }
  // The player's thumb rests on the HUD's "hold to drive" hint, low in the middle of the screen.
  static eng::Vec2 Thumb() { return ScreenPointOf(GamingWindow::inst.get(), {0.5f, 0.75f}); }
  static void Hold() { eng::Input::FingerDown(0, _heldAt = Thumb()); }
  static void Release() { eng::Input::FingerUp(0, _heldAt); }  // where it went down: the HUD may be gone

  static ExpressCar* car() { return ExpressCar::inst.get(); }
  static int Seated() {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == PassengerState::SIT && Bus::inst && p->transform()->parent() == Bus::inst->transform())
        ++n;
    return n;
  }
  static int Aboard() {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && (p->state() == PassengerState::ABOARD || p->state() == PassengerState::SIT)) ++n;
    return n;
  }
  // Holds until the bus crashes; then lets go.
  static bool DriveIntoTraffic(float seconds) {
    Hold();
    const bool crashed = PlayUntil(seconds, [] { return car() && car()->isCrashed(); });
    Release();
    return crashed;
  }
  // A crashed bus is rebuilt behind the crash 3 s later.
  static bool WaitForRebuild() {
    return PlayUntil(4, [] { return car() && !car()->isCrashed(); });
  }

  fs::path _dir;
  static inline eng::Vec2 _heldAt{0};
};

TEST_F(ScreensPlay, TapDriveCrashReviveFinishEmptyFailTryAgain) {
  GamingCenter::inst->EnterGame();
  Frames(2);
  ASSERT_TRUE(WindowManager::IsOpened(WindowId::MAIN)) << "entering the bus mode opens the HUD";
  GamingWindow* hud = GamingWindow::inst.get();
  ASSERT_NE(hud, nullptr);
  ASSERT_TRUE(BusGameManager::inst->objLv() && BusGameManager::inst->objLv()->name == "Level_Screens");
  ASSERT_TRUE(PlayUntil(10, [] { return eng::AdService::inst().IsAvaiable(AdSceneName::SCN_VIDEO_RECOVER); }))
      << "the revive video never loaded after the ad service got ready";
  Seconds(0.6f);  // the HUD has faded in

  // Nothing moves before the first touch.
  EXPECT_FALSE(BusGameManager::isStart);
  EXPECT_EQ(car()->distance(), 0);
  Tap(Thumb());
  EXPECT_TRUE(hud->isStart()) << "a tap on the HUD starts the level";
  EXPECT_TRUE(BusGameManager::isStart);
  EXPECT_EQ(hud->panel()->ctrlState->selectedIndex(), 1) << "the hint goes once the level runs";

  // Drive to the station: let go early enough to roll to a stop beside it.
  Hold();
  ASSERT_TRUE(PlayUntil(10, [] {
    const float v = car()->curSpeed();
    return car()->distance() + v * v / (2 * car()->acceleration()) >= STATION_AT;
  }));
  Release();
  ASSERT_TRUE(PlayUntil(5, [] { return car()->curSpeed() == 0; }));
  ASSERT_NE(Bus::inst->curStation(), nullptr) << "the bus stopped at " << car()->distance() << ", not at the station";
  int icons = 0;  // the most like icons in flight at once
  ASSERT_TRUE(PlayUntil(10,
                        [&] {
                          icons = std::max(icons, UIEmojiParticleCom::liveCount());
                          return Seated() == WAITING;
                        }))
      << Seated() << " of " << WAITING << " sat down";
  EXPECT_EQ(BusGameManager::inst->cntLike(), WAITING) << "each passenger who boards gives a like";
  EXPECT_GE(icons, 1) << "a like icon flies from the bus to the counter as each boards";
  Seconds(2);
  EXPECT_EQ(UIEmojiParticleCom::liveCount(), 0) << "the icons go when they reach the counter";
  EXPECT_EQ(hud->panel()->comLike->text(), std::to_string(WAITING)) << "the HUD's counter shows the likes";

  // Hold on into the first crossing car.
  ExpressCar* first = car();
  ASSERT_TRUE(DriveIntoTraffic(15)) << "the first car never met the bus; it reached " << car()->distance();
  const float crashAt = first->distance();
  EXPECT_NEAR(crashAt, CAR1_AT - 5, 3);
  EXPECT_TRUE(VehicleBase::freeze);
  EXPECT_EQ(PassengerMover::wait4Relive().size(), size_t(WAITING)) << "everybody aboard is thrown out";
  ASSERT_TRUE(WaitForRebuild());
  EXPECT_NEAR(car()->distance(), crashAt - 20, 1e-3f);
  UIReviveCom* revive = UIReviveCom::inst.get();
  ASSERT_NE(revive, nullptr);
  EXPECT_TRUE(revive->visible) << "passengers wait and the video is ready: the offer shows";

  // Tap the offer and watch the video to the end.
  Seconds(0.5f);
  Tap(ScreenPointOf(revive));
  ASSERT_NE(AdScreen::showing, nullptr) << "the tap on the offer did not start the video";
  EXPECT_TRUE(AdScreen::showing->rewarded());
  ASSERT_TRUE(PlayUntil(AdScreen::REWARDED_SEC + 1, [] { return AdScreen::showing == nullptr; }));
  EXPECT_FALSE(revive->visible);
  EXPECT_FALSE(PassengerMover::HasRevive());
  ASSERT_TRUE(PlayUntil(5, [] { return Seated() == WAITING; }))
      << "after the video only " << Seated() << " of " << WAITING << " are back on their seats";
  // The revive's auto-pilot shows on the bus and counts down on the HUD.
  PlayerBuffer* buff = PlayerBuffer::inst.get();
  ASSERT_TRUE(buff && buff->hasBuff());
  eng::Transform* holder = car()->transform()->Find("BuffHolder");
  ASSERT_NE(holder, nullptr);
  ASSERT_EQ(holder->childCount(), 1) << "the buff's effect stands on the bus";
  EXPECT_TRUE(holder->GetChild(0)->gameObject()->GetComponentInChildren<eng::ParticleSystem>()->isPlaying());
  Frames(1);
  const int secs = hud->autopilotShown();
  EXPECT_EQ(secs, static_cast<int>(std::ceil(buff->timeLeft())));
  EXPECT_TRUE(hud->panel()->comAutopilot->visible);
  EXPECT_EQ(hud->panel()->comAutopilot->GetChild("title")->text(),
            GameText::Format("AUTOPILOT {0}s", std::to_string(secs)));
  ASSERT_TRUE(PlayUntil(6, [&] { return !buff->hasBuff(); }));
  Frames(1);
  EXPECT_EQ(hud->autopilotShown(), 0);
  EXPECT_TRUE(hud->panel()->comAutopilot->visible) << "the tag shrinks away first";
  Seconds(UIFadeProxy::SCALE_SEC + 0.05f);
  EXPECT_FALSE(hud->panel()->comAutopilot->visible) << "the tag goes with the auto-pilot";
  EXPECT_EQ(holder->childCount(), 0) << "and so does the effect";

  // A revived bus is shielded, so traffic can no longer take them; each cone knocks one out.
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return Aboard() == 0; }))
      << Aboard() << " still aboard at distance " << car()->distance();
  EXPECT_LT(car()->distance(), ROAD_LENGTH - 20) << "the cones stand well before the finish";
  EXPECT_EQ(BusGameManager::inst->cntLike(), 0) << "each passenger knocked out takes its like away";

  // Holding on to the finish with nobody aboard: the fail screen replaces the HUD.
  ASSERT_TRUE(PlayUntil(20, [] { return WindowManager::IsOpened(WindowId::FAIL); }))
      << "no fail screen; the bus reached " << car()->distance() << " of " << ROAD_LENGTH;
  Release();
  EXPECT_GT(car()->distance(), ROAD_LENGTH - 20);
  EXPECT_FALSE(BusGameManager::isStart);
  Seconds(0.6f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::MAIN));
  auto* fail = WindowManager::GetWindow<FailWindow>(WindowId::FAIL);
  ASSERT_TRUE(fail && fail->panel() && fail->panel()->btnTryAgain);

  // "Try again" builds the level again, with a fresh bus waiting for the first touch.
  const eng::Ref<eng::GameObject> oldLevel = BusGameManager::inst->objLv();
  Tap(ScreenPointOf(fail->panel()->btnTryAgain));
  Seconds(0.6f);
  EXPECT_FALSE(WindowManager::IsOpened(WindowId::FAIL));
  EXPECT_TRUE(WindowManager::IsOpened(WindowId::MAIN));
  EXPECT_FALSE(oldLevel) << "the failed level is still there";
  ASSERT_TRUE(BusGameManager::inst->objLv());
  EXPECT_EQ(BusGameManager::inst->objLv()->name, "Level_Screens");
  ASSERT_TRUE(car());
  EXPECT_EQ(car()->distance(), 0);
  EXPECT_FALSE(BusGameManager::isStart);
  ASSERT_NE(GamingWindow::inst, nullptr);
  EXPECT_FALSE(GamingWindow::inst->isStart());
  Seconds(1);
  EXPECT_EQ(PassengerMover::allPassengers().size(), size_t(WAITING)) << "the station waits with its passengers again";
}

}  // namespace
