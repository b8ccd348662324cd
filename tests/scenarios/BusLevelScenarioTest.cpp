// Bus levels from the shipped files, played on the virtual clock: hold to drive, crash, revive.
#include <unistd.h>
#include "tests/scenarios/GameSceneTest.h"
#include "tests/support/RecordingAnalytics.h"

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/BusGameManager.h"
#include "bus/BusModel.h"
#include "bus/ExpressCar.h"
#include "bus/ExpressGlobal.h"
#include "bus/LevelThemer.h"
#include "bus/MoneyStackInBus.h"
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

using Recorded = RecordingAnalytics::Event;

struct BusLevel : GameSceneTest {
  void SetUp() override {
    OpenSave("buslevel", 7);
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&events));
    AnalysticsUtil::Init();
    MsgType::BUS_TERMINUS_FINISH += onFinish;
    ASSERT_TRUE(eng::LoadScene("Scenes/Gaming.json"));
    ASSERT_TRUE(BusGameManager::inst);
  }
  void TearDown() override {
    MsgType::BUS_TERMINUS_FINISH -= onFinish;
    GameSceneTest::TearDown();
    AnalysticsUtil::ResetStatics();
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
  Play(2);
  EXPECT_EQ(finishes, 1) << "the end of the road is reported once per bus";
  for (auto& e : events)
    EXPECT_NE(e.first, "traffic_accident") << "the introductory level must not crash a bus that holds on";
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
    if (e.first == "traffic_accident") crash = &e;
  ASSERT_TRUE(crash);
  EXPECT_EQ(crash->second["game_stage"], 2);
  EXPECT_EQ(crash->second["path_stage"], ExpressCar::PathStage(crashAt, length));
  EXPECT_EQ(crash->second["path_stage"].get<int>() % 10, 0);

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

// The notes of a crashed bus scatter on the road and stay there until the level goes; they used
// to outlive it, every crash leaving a dozen more live bodies for the rest of the run.
TEST_F(BusLevel, TheScatteredNotesOfACrashGoWithTheLevel) {
  Start(2);
  Play(2);  // the notes are shown one by one at start
  std::vector<eng::Ref<MoneyStackInBus>> stacks = MoneyStackInBus::all();
  ASSERT_FALSE(stacks.empty()) << "the bus carries no money stack";
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); })) << "no crash; the bus reached " << car()->distance();
  Release();
  eng::Engine::TickFrames(4 * 60);  // the rebuild behind the crash keeps the level
  for (auto& s : stacks) ASSERT_TRUE(s) << "the scattered notes stay while the level does";
  Start(2);
  eng::Engine::Tick();
  for (auto& s : stacks) EXPECT_FALSE(s) << "a scattered stack outlived its level";
}

// Changing bus in the crash window: the new bus waits out the rest of the window where the old
// one crashed and is rebuilt behind it, and the traffic moves again (it used to stay frozen).
TEST_F(BusLevel, ABusChangedDuringTheCrashWindowTakesOverTheRecovery) {
  BusModel::inst()->Init();
  BusModel::inst()->UnlockBus(1);  // owned, and in use at once
  BusModel::inst()->ChangeBus(0);
  Start(2);
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); })) << "no crash; the bus reached " << car()->distance();
  const float crashAt = car()->distance();
  eng::Ref<ExpressCar> crashed(car());
  Play(1);
  BusModel::inst()->ChangeBus(1);
  eng::Engine::Tick();
  ASSERT_FALSE(crashed) << "the old bus is gone";
  eng::Ref<ExpressCar> replacement(car());
  ASSERT_TRUE(replacement);
  EXPECT_TRUE(VehicleBase::freeze) << "the crash window goes on";
  EXPECT_NEAR(replacement->distance(), crashAt, 1e-3f);
  EXPECT_NEAR(replacement->recoverLeft(), ExpressGlobal::TIME_RECOVER - 1, 0.1f);
  ASSERT_TRUE(PlayUntil(2.5f, [&] { return !replacement; })) << "the new bus was never rebuilt";
  EXPECT_FALSE(VehicleBase::freeze) << "the traffic moves again";
  EXPECT_NEAR(car()->distance(), crashAt - 20, 1e-3f);
  EXPECT_EQ(BusModel::inst()->curBusIdx(), 1);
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
  Play(1);
  EXPECT_GT(car()->distance(), at + 5);
  Play(2.5f);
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
  EXPECT_EQ(events.back().second["game_stage"], 5);
  // A second report of the same empty bus passes nothing more; the next level built can pass.
  const size_t reported = events.size();
  BusGameManager::inst->OnSettle();
  EXPECT_EQ(BusGameManager::gameLv, 6);
  EXPECT_EQ(events.size(), reported);
  BusGameManager::inst->InitGame();
  BusGameManager::inst->OnSettle();
  EXPECT_EQ(BusGameManager::gameLv, 7);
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
