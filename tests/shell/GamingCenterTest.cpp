/*
 * Checks how a run chooses between bus mode (1) and park mode (2) and switches between them.
 * GamingCenter reads the stored game_type when it is created, so a test writes the store before
 * MakeGameScene. EnterGame then makes the start-up entry, while JoinIdle and JoinBus switch during
 * the run and store the new mode. The counter_offline record of a visit that was cut off shows
 * which path was taken: the start-up entry into the park uses it up, and reporting a visit drops
 * it.
 */
#include <memory>

#include "park/BusParkCounter.h"
#include "park/BusParkManager.h"
#include "park/BusParkModel.h"
#include "platform/services/Analytics.h"
#include "shell/GamingCenter.h"
#include "tests/shell/ShellFixture.h"

namespace {

struct NoAnalytics : eng::AnalyticsService {
  void SendEvent(const std::string&, const nlohmann::ordered_json&) override {}
};

struct ModeSwitch : ShellFixture {
  void SetUp() override {
    ShellFixture::SetUp();
    eng::Analytics::SetService(std::make_unique<NoAnalytics>());
  }
  void TearDown() override {
    // The visitor list belongs to a model that outlives the test; visitors left in it could change
    // which mode the next test starts in.
    BusParkModel::inst()->lstCurCachedTouristData().clear();
    eng::Analytics::SetService(nullptr);
    ShellFixture::TearDown();
  }
  // The game scene's managers; the park model is loaded by the park manager.
  GamingCenter* MakeGameScene() {
    eng::GameObject* g = eng::GameObject::Create("Managers");
    g->AddComponent<BusParkManager>();
    return g->AddComponent<GamingCenter>();
  }
  // -1 is neither mode, so a type that was never stored shows.
  static int64_t StoredType() { return eng::Prefs::GetInt("game_type", -1); }
};

}  // namespace

TEST_F(ModeSwitch, FirstRunStartsInBusMode) {
  GamingCenter* center = MakeGameScene();
  EXPECT_EQ(GamingCenter::typeGame(), GameType::BUS);
  center->EnterGame();
  EXPECT_FALSE(GamingCenter::isIdleMode());
  EXPECT_EQ(StoredType(), 1);
}

TEST_F(ModeSwitch, StoredParkModeWithNobodyInTheParkStartsTheBus) {
  eng::Prefs::SetInt("game_type", 2);
  GamingCenter* center = MakeGameScene();
  EXPECT_EQ(GamingCenter::typeGame(), GameType::IDLE) << "the stored mode is read when the center is created";
  BusParkModel::inst()->lstCurCachedTouristData().clear();
  center->EnterGame();
  EXPECT_EQ(GamingCenter::typeGame(), GameType::BUS);
  EXPECT_EQ(StoredType(), 1);
}

TEST_F(ModeSwitch, StoredParkModeWithAStoredVisitorReentersTheParkAndContinuesTheVisit) {
  eng::Prefs::SetInt("game_type", 2);
  eng::Prefs::SetString("counter_offline", R"({"cost":-10,"earn":50,"dur":100})");
  GamingCenter* center = MakeGameScene();
  // Puts a visitor in the park; with an empty list EnterGame would go to the bus, as in the test
  // above.
  BusParkModel::inst()->ApplyTouristData();
  center->EnterGame();
  EXPECT_TRUE(GamingCenter::isIdleMode());
  EXPECT_EQ(StoredType(), 2);
  EXPECT_EQ(BusParkCounter::earn(), 50) << "the visit cut off by the last run is added back at start-up";
  EXPECT_FALSE(eng::Prefs::HasKey("counter_offline"));
}

TEST_F(ModeSwitch, EnteringTheParkDuringARunStartsAFreshVisit) {
  GamingCenter* center = MakeGameScene();
  center->EnterGame();
  // Written after EnterGame, so the start-up entry cannot have used it up.
  eng::Prefs::SetString("counter_offline", R"({"cost":-10,"earn":50,"dur":100})");
  center->JoinIdle(1);
  EXPECT_EQ(StoredType(), 2);
  EXPECT_EQ(BusParkCounter::earn(), 0);
  EXPECT_TRUE(eng::Prefs::HasKey("counter_offline")) << "only the start-up entry restores the stored visit";
}

TEST_F(ModeSwitch, LeavingTheParkReportsTheVisitUnlessComingFromStartUpOrTheFailScreen) {
  struct Case {
    int from;
    bool reported;
  };
  for (Case c : {Case{0, false}, Case{1, true}, Case{2, true}}) {
    SCOPED_TRACE(c.from);
    GamingCenter* center = MakeGameScene();
    center->JoinIdle(1);
    // NoAnalytics drops the events, so this record is the evidence: written after JoinIdle, it can
    // only be removed by JoinBus.
    eng::Prefs::SetString("counter_offline", R"({"cost":0,"earn":5,"dur":1})");
    center->JoinBus(c.from);
    EXPECT_EQ(StoredType(), 1);
    // Ending a visit reports it and drops the record of a visit cut off earlier.
    EXPECT_EQ(eng::Prefs::HasKey("counter_offline"), !c.reported);
    // Removes this round's managers at once, before the next round builds its own.
    eng::DestroyImmediate(center->gameObject());
  }
}
