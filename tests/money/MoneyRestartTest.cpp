// Money collected from a hub or the robot is on its way to the player for up to 1.5 s. Whenever
// the run ends in that time (a kill, a crash, a scene change), the next run must find that money
// in the hub, the robot or the balance: never lost, never counted twice.
#include <functional>
#include <string>

#include "park/MoneyMatrix.h"
#include "park/RobotMoneyStacker.h"
#include "tests/money/MoneyFixture.h"

namespace {

struct MoneyRestart : MoneyFixture {
  void SetUp() override {
    MoneyFixture::SetUp();
    MoneyPool(20);
    Model().AddMoney(20);
    MsgType::MONEY_CHANGE += [this](int) { ++arrivals; };
  }

  // A hub holding 50 (10 notes), collected by a player standing next to it.
  void CollectHub() {
    Model().SetMoneyInHub(0, 50);
    Model().SaveRides();
    eng::GameObject* hub = Authored(R"({"name": "Hub", "components": [
        {"type": "MoneyMatrix", "_sizeMatirx": [3, 2, 4]},
        {"type": "BoxCollider", "isTrigger": true, "center": [0.9, 0.5, 0.6], "size": [2.2, 1, 1.6]}]})");
    eng::Engine::Tick();
    ASSERT_EQ(hub->GetComponent<MoneyMatrix>()->cntShown(), 10);
    Walker* w = Collector({-2, 0.5f, 0.5f});
    w->target = {1, 0.5f, 0.5f};
    arrivals = 0;
    ASSERT_TRUE(PlayUntil(2, [&] { return Flying() > 0; }));
  }

  // The process dies: only what the store holds survives. Whatever the dying run still does goes
  // to a store nobody reads; then a new run opens the real one with a fresh model.
  void KillAndRestart() {
    eng::Prefs::Close();
    eng::Prefs::Open(dir / "after_the_kill.db");
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    eng::Prefs::Open(dir / "prefs.db");
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(kFrame));
    FreshModel();
  }

  int arrivals = 0;
};

}  // namespace

TEST_F(MoneyRestart, AKillAtAnyMomentOfAHubCollectionFindsAllTheMoneyOnce) {
  struct Case {
    const char* when;
    std::function<void(MoneyRestart&)> play;
    int balance;
  };
  const Case cases[] = {
      {"before any note arrived", [](MoneyRestart&) {}, 70},
      {"after some notes arrived",
       [](MoneyRestart& t) { ASSERT_TRUE(PlayUntil(2, [&] { return t.arrivals >= 3 && Flying() > 0; })); }, 70},
      {"after some arrived and an auto-save",
       [](MoneyRestart& t) {
         ASSERT_TRUE(PlayUntil(2, [&] { return t.arrivals >= 3 && Flying() > 0; }));
         Model().AutoSave();
       },
       70},
      {"after some arrived and a payment stored at once",
       [](MoneyRestart& t) {
         ASSERT_TRUE(PlayUntil(2, [&] { return t.arrivals >= 3 && Flying() > 0; }));
         Model().AddMoney(-10);
       },
       60},
      {"after all arrived, unsaved", [](MoneyRestart&) { ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; })); },
       70},
      {"after all arrived and an auto-save",
       [](MoneyRestart&) {
         ASSERT_TRUE(PlayUntil(2, [] { return Flying() == 0; }));
         Model().AutoSave();
       },
       70},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    eng::Prefs::DeleteAll();
    FreshModel();
    MoneyPool(20);
    Model().AddMoney(20);
    CollectHub();
    EXPECT_EQ(eng::Prefs::GetInt("money_flying"), 50) << "the collection stores the money in flight";
    c.play(*this);
    KillAndRestart();
    EXPECT_EQ(Model().money(), c.balance);
    EXPECT_EQ(Model().GetMoneyInHub(0), 0);
    EXPECT_EQ(Model().moneyInFlight(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), c.balance) << "the restored money is stored at once";
    KillAndRestart();
    EXPECT_EQ(Model().money(), c.balance) << "a second restart books nothing twice";
  }
}

TEST_F(MoneyRestart, AKillDuringTheRobotsHandOverFindsItsMoneyInTheBalance) {
  RobotMoneyStacker* robot =
      Authored(R"({"name": "Robot", "components": [{"type": "RobotMoneyStacker", "_maxCnt": 10}]})")
          ->GetComponent<RobotMoneyStacker>();
  eng::Engine::Tick();
  Model().AddMoney2Robot(35);
  ASSERT_EQ(robot->count(), 7);
  robot->Suck2Player(Collector({4, 0, 0})->transform());
  ASSERT_TRUE(PlayUntil(2, [&] { return arrivals >= 2 && Flying() > 0; }));
  KillAndRestart();
  EXPECT_EQ(Model().money(), 55);
  EXPECT_EQ(Model().moneyInRobot(), 0);
}

TEST_F(MoneyRestart, NotesGoneWithTheSceneBookTheirMoneyForTheNextAutoSave) {
  CollectHub();
  ASSERT_TRUE(PlayUntil(2, [&] { return arrivals >= 3 && Flying() > 0; }));
  const int before = arrivals;
  const auto empty = dir / "Empty.json";
  const std::string scene = R"({"name": "Empty", "objects": []})";
  ASSERT_TRUE(eng::WriteFileAtomic(empty, scene.data(), scene.size()));
  ASSERT_TRUE(eng::LoadScene(empty.string()));  // every scene object goes, the flying notes with them
  EXPECT_EQ(Model().money(), 70);
  EXPECT_EQ(Model().moneyInFlight(), 0);
  EXPECT_EQ(arrivals, before) << "nobody is told while the scene is torn down";
  Model().AutoSave();
  EXPECT_EQ(eng::Prefs::GetInt("coin_cnt"), 70);
  EXPECT_EQ(eng::Prefs::GetInt("money_flying"), 0);
}
