// Bus levels from the shipped files, played on the virtual clock: hold to drive, crash, revive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/LevelThemer.h"
#include "bus/PathRoute.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/render/Material.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsUtil.h"

namespace fs = std::filesystem;

namespace {

struct Recorded {
  std::string name;
  nlohmann::ordered_json params;
};

class RecordingAnalytics : public eng::AnalyticsService {
 public:
  explicit RecordingAnalytics(std::vector<Recorded>* out) : _out(out) {}
  void SendEvent(const std::string& name, const nlohmann::ordered_json& params) override { _out->push_back({name, params}); }

 private:
  std::vector<Recorded>* _out;
};

struct BusLevel : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    const fs::path dir = fs::temp_directory_path() / ("ff_buslevel_" + std::to_string(getpid()));
    fs::create_directories(dir);
    eng::Prefs::Open(dir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(7);
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&events));
    AnalysticsUtil::Init();
    VehicleBase::freeze = false;
    MsgType::BUS_TERMINUS_FINISH += onFinish;
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    ASSERT_TRUE(BusGameManager::inst);
  }
  void TearDown() override {
    MsgType::BUS_TERMINUS_FINISH -= onFinish;
    eng::Input::Clear();
    eng::Engine::Shutdown();
    AnalysticsUtil::ResetForTest();
    eng::Prefs::Close();
  }

  void Start(int lv) {
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
  static void Hold() { eng::Input::FingerDown(0, {270, 480}); }
  static void Release() { eng::Input::FingerUp(0, {270, 480}); }
  static ExpressCar* car() { return ExpressCar::inst.get(); }

  // Ticks until `done` holds or `seconds` of game time have passed; true when it held.
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }

  int finishes = 0;
  calleeVoid onFinish = calleeVoid([this] { ++finishes; });
  std::vector<Recorded> events;
};

}  // namespace

TEST_F(BusLevel, HoldingThroughTheIntroductoryLevelReachesTheEndOnce) {
  Start(1);
  ASSERT_TRUE(car()) << "no player bus was built";
  Hold();
  ASSERT_TRUE(PlayUntil(60, [&] { return finishes > 0; })) << "the bus stopped at distance " << car()->distance();
  EXPECT_TRUE(PlayUntil(2, [] { return false; }) || true);
  EXPECT_EQ(finishes, 1) << "the end of the road is reported once per bus";
  for (auto& e : events) EXPECT_NE(e.name, "traffic_accident") << "the introductory level must not crash a bus that holds on";
  const PathRoute* road = BusGameManager::inst->levelRoute();
  ASSERT_TRUE(road);
  // The level is placed with its finish on the end anchor.
  const eng::Vec3 end = road->FetchKeyPosInWorld().back();
  const eng::Vec3 anchor = BusGameManager::inst->_tlEnd->transform()->position();
  EXPECT_NEAR(glm::length(end - anchor), 0, 0.05f);
}

TEST_F(BusLevel, CrashIntoACrossingCarFreezesRebuildsBehindAndUnfreezes) {
  Start(2);  // its first crossing is timed to meet a bus that holds on
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); })) << "no crash; the bus reached " << car()->distance();
  const float crashAt = car()->distance();
  const float length = car()->roadLength();
  EXPECT_TRUE(VehicleBase::freeze);
  const Recorded* crash = nullptr;
  for (auto& e : events)
    if (e.name == "traffic_accident") crash = &e;
  ASSERT_TRUE(crash);
  EXPECT_EQ(crash->params["game_stage"], 2);
  EXPECT_EQ(crash->params["path_stage"], ExpressCar::PathStage(crashAt, length));
  EXPECT_EQ(crash->params["path_stage"].get<int>() % 10, 0);

  // Traffic stands still while frozen (the car that was hit flies off as a free body).
  std::vector<std::pair<eng::Ref<VehicleBase>, eng::Vec3>> before;
  for (auto& v : VehicleBase::allVehicles())
    if (!v->isCrashed()) before.push_back({v, v->transform()->position()});
  ASSERT_FALSE(before.empty());
  ExpressCar* crashed = car();
  eng::Engine::TickFrames(60);
  for (auto& [v, at] : before) {
    ASSERT_TRUE(v);
    EXPECT_EQ(v->curVelocity(), 0);
    EXPECT_EQ(v->transform()->position(), at) << v->gameObject()->name;
  }

  ASSERT_TRUE(PlayUntil(2.5f, [&] { return car() != crashed; })) << "the bus was not rebuilt 3 s after the crash";
  EXPECT_FALSE(VehicleBase::freeze);
  EXPECT_NEAR(car()->distance(), crashAt - 20, 1e-3f);
}

TEST_F(BusLevel, ARebuildAtANegativeDistanceStandsOnTheFirstKeyPoint) {
  Start(2);
  BusGameManager::inst->RebirthPlayer(-8);
  eng::Engine::TickFrames(2);
  const PathRoute* road = BusGameManager::inst->levelRoute();
  EXPECT_NEAR(glm::length(car()->transform()->position() - road->FetchKeyPosInWorld().front()), 0, 1e-3f);
  EXPECT_FLOAT_EQ(car()->distance(), -8);
}

TEST_F(BusLevel, AnInvincibleBusKnocksTheCarAwayAndDrivesOn) {
  Start(2);
  Hold();
  car()->isInvincible = true;
  VehicleBase* knocked = nullptr;
  ASSERT_TRUE(PlayUntil(30, [&] {
    for (auto& v : VehicleBase::allVehicles())
      if (v && v->isCrashed()) knocked = v.get();
    return knocked != nullptr;
  })) << "the car never met the bus";
  EXPECT_FALSE(car()->isCrashed());
  EXPECT_FALSE(VehicleBase::freeze);
  EXPECT_EQ(knocked->gameObject()->tag, "Untagged");
  eng::Ref<eng::GameObject> gone = knocked->gameObject();
  const float at = car()->distance();
  EXPECT_TRUE(PlayUntil(1, [] { return false; }) || car()->distance() > at + 5) ;
  EXPECT_GT(car()->distance(), at + 5);
  PlayUntil(2.5f, [] { return false; });
  EXPECT_FALSE(gone) << "a knocked car goes 3 s later";
}

TEST_F(BusLevel, TrafficStartedStaysStartedAfterARebuildBehindIt) {
  Start(2);
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->distance() > 120; }));
  std::vector<eng::Ref<VehicleBase>> started;
  for (auto& v : VehicleBase::allVehicles())
    if (v->isMoving()) started.push_back(v);
  ASSERT_FALSE(started.empty());
  BusGameManager::inst->RebirthPlayer(0);
  eng::Engine::TickFrames(5);
  for (auto& v : started)
    if (v) {
      EXPECT_TRUE(v->isMoving()) << v->gameObject()->name;
    }
}

TEST_F(BusLevel, LevelChoiceByNumber) {
  BusGameManager* m = BusGameManager::inst.get();
  ASSERT_EQ(m->arrAllLvs.size(), 20u);
  const std::pair<int, std::string> table[] = {
      {1, "Level_01"}, {2, "Level_02"}, {21, "Level_21"}, {22, "Level_02"}, {41, "Level_21"}};
  for (auto& [lv, name] : table) {
    ASSERT_TRUE(m->LevelTemplateFor(lv)) << lv;
    EXPECT_EQ(m->LevelTemplateFor(lv)->name, name) << "level " << lv;
  }
  // A first start with no stored level plays the introductory one.
  EXPECT_EQ(BusGameManager::gameLv, 1);
  m->InitGame();
  EXPECT_EQ(m->objLv()->name, "Level_01");
}

TEST_F(BusLevel, PassingStoresTheNextLevel) {
  Start(5);
  events.clear();
  BusGameManager::inst->OnSettle();
  EXPECT_EQ(BusGameManager::gameLv, 6);
  EXPECT_EQ(eng::Prefs::GetInt("cur_lv"), 6);
  EXPECT_FALSE(BusGameManager::isStart);
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back().params["game_stage"], 5);
}

TEST_F(BusLevel, ThemeRecoloursTheSharedRoadMaterial) {
  Start(1);  // city
  const eng::Color city = eng::Material::Get("Road")->color;
  Start(2);  // beach
  const eng::Color beach = eng::Material::Get("Road")->color;
  EXPECT_FALSE(city == beach);
  EXPECT_TRUE(beach == LevelThemer::inst->_arrThemeData[2].colRoad);
  LevelThemer::inst->Init(nullptr);  // a level without its info is a city level
  EXPECT_TRUE(eng::Material::Get("Road")->color == city);
}
