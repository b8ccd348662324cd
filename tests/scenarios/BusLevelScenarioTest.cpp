// Bus levels from the shipped files, played on the virtual clock: hold to drive, crash, revive.
#include <unistd.h>
#include "tests/scenarios/GameSceneTest.h"
#include "tests/support/RecordingAnalytics.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bus/Bus.h"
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
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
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

  ASSERT_TRUE(PlayUntil(2.5f, [&] { return !crashed->isCrashed(); })) << "the bus was not rebuilt 3 s after the crash";
  EXPECT_EQ(car(), crashed) << "the crashed bus is refitted, not built again";
  EXPECT_FALSE(VehicleBase::freeze);
  EXPECT_NEAR(car()->distance(), crashAt - 20, 1e-3f);
}

// The crashed bus is refitted where it is rebuilt, not built again: its loose parts, its money
// stacks, its seats and its door come back as they were built, and it crashes and recovers the
// same way the next time.
TEST_F(BusLevel, ACrashedBusIsRefittedAsBuiltAndCrashesAgainTheSameWay) {
  Start(2);
  Play(2);  // the notes are shown one by one at start
  Bus* bus = Bus::inst.get();
  ASSERT_TRUE(bus);
  ASSERT_FALSE(MoneyStackInBus::all().empty()) << "the bus carries no money stack";
  struct Kept {
    eng::Ref<eng::GameObject> obj;
    eng::Vec3 local;
  };
  std::vector<Kept> built;  // every part and note, with its place on the bus
  for (auto& part : bus->_arrParts) built.push_back({part, part->transform()->localPosition()});
  for (auto& stack : MoneyStackInBus::all())
    for (auto& note : stack->notes()) built.push_back({note, note->transform()->localPosition()});
  ExpressCar* first = car();
  for (int crash = 1; crash <= 2; ++crash) {
    Hold();
    ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); }))
        << "crash " << crash << ": the bus reached " << car()->distance();
    Release();
    const float crashAt = car()->distance();
    Play(1);
    for (auto& stack : MoneyStackInBus::all())
      EXPECT_EQ(stack->transform()->parent(), BusGameManager::inst->objLv()->transform())
          << "the notes lie in the level";
    EXPECT_TRUE(
        std::any_of(built.begin(), built.end(),
                    [](const Kept& k) { return glm::length(k.obj->transform()->localPosition() - k.local) > 0.5f; }))
        << "crash " << crash << " flung nothing";
    ASSERT_TRUE(PlayUntil(2.5f, [] { return !car()->isCrashed(); })) << "crash " << crash << ": no rebuild";
    EXPECT_EQ(car(), first);
    EXPECT_EQ(Bus::inst.get(), bus);
    EXPECT_NEAR(car()->distance(), crashAt - 20, 1e-3f);
    EXPECT_FALSE(VehicleBase::freeze);
    EXPECT_FALSE(bus->isDoorOpen());
    EXPECT_EQ(bus->expender()->desireRatio(), 0);
    for (int i = 0; i < bus->conductor()->slotCount(); ++i) EXPECT_FALSE(bus->conductor()->IsTaken(i));
    Play(2);  // the notes are shown again
    for (auto& stack : MoneyStackInBus::all()) EXPECT_EQ(stack->transform()->parent(), bus->transform());
    for (const Kept& k : built) {
      EXPECT_TRUE(k.obj->activeInHierarchy()) << k.obj->name;
      EXPECT_NEAR(glm::length(k.obj->transform()->localPosition() - k.local), 0, 1e-4f) << k.obj->name;
      const auto* c = k.obj->GetComponent<eng::Collider>();
      const auto* rb = k.obj->GetComponent<eng::Rigidbody>();
      EXPECT_FALSE(c && c->enabled()) << k.obj->name << ": its collider waits for the next crash";
      EXPECT_TRUE(!rb || rb->isKinematic()) << k.obj->name << ": held by the bus";
    }
  }
}

// The notes of a crashed bus scatter on the road; when the level goes before the bus is rebuilt
// they go with it. They used to outlive it, every crash leaving a dozen more live bodies behind.
TEST_F(BusLevel, TheScatteredNotesOfACrashGoWithTheLevel) {
  Start(2);
  Play(2);
  std::vector<eng::Ref<MoneyStackInBus>> stacks = MoneyStackInBus::all();
  ASSERT_FALSE(stacks.empty()) << "the bus carries no money stack";
  Hold();
  ASSERT_TRUE(PlayUntil(30, [] { return car()->isCrashed(); })) << "no crash; the bus reached " << car()->distance();
  Release();
  Play(1);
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
  ASSERT_TRUE(PlayUntil(2.5f, [&] { return !replacement->isCrashed(); })) << "the new bus was never rebuilt";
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
