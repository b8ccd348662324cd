// One park visit measured within a run: earnings, cost, duration, and the record a pause or quit
// leaves for the next run.
#include "ModelFixture.h"
#include "bus/BusGameManager.h"
#include "platform/core/Log.h"
#include "shell/GamingCenter.h"

namespace {

// Adds a GamingCenter to the model fixture, so a visit can be opened and closed through JoinIdle
// and JoinBus as in the game, or by calling the counter directly.
class BusParkCounterTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The events report this level as game_stage 3, one less than the value set here.
    BusGameManager::gameLv = 4;
    center = eng::GameObject::Create("Gaming")->AddComponent<GamingCenter>();
  }
  GamingCenter* center = nullptr;
};

// JoinIdle opens the visit, each HFT adds to earn or cost by its sign, and JoinBus closes it and
// sends both events. The two waits of 45 s make the 90 s, and the zero step must change neither
// sum.
TEST_F(BusParkCounterTest, VisitReportsEarnCostAndTime) {
  center->JoinIdle(1);
  BusParkModel& m = *BusParkModel::inst();
  m.Init();
  for (int i = 0; i < 24; ++i) m.HFT(5);  // 120 collected
  PassSeconds(45);
  for (int i = 0; i < 16; ++i) m.HFT(-5);  // 80 invested
  m.HFT(0);                                // an investment step that moved nothing
  PassSeconds(45);
  center->JoinBus(1);

  const auto* idle = LastEvent("idle_end");
  ASSERT_TRUE(idle);
  EXPECT_EQ(idle->at("cost"), -80);
  EXPECT_EQ(idle->at("game_stage"), 3);
  EXPECT_EQ(idle->at("earn"), 120);
  EXPECT_NEAR(idle->at("idle_time").get<double>(), 90, 1e-3);
  EXPECT_EQ(idle->at("join_from"), 1);
  // The JSON type keeps insertion order, so this pins the order of the fields as well as their
  // names.
  std::vector<std::string> order;
  for (auto& [k, v] : idle->items()) order.push_back(k);
  EXPECT_EQ(order, (std::vector<std::string>{"cost", "game_stage", "earn", "idle_time", "join_from"}));

  const auto* end = LastEvent("game_end");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->at("game_stage"), 3);
  EXPECT_NEAR(end->at("game_time").get<double>(), 90, 1e-3);
  EXPECT_EQ(end->at("fail"), 0);
  EXPECT_EQ(end->at("game_name"), 2);
}

// Two hours are 7200 s, and both events must carry 3600. The cap is an exact value, so no
// tolerance is needed. The argument of Leave comes out as join_from.
TEST_F(BusParkCounterTest, LongVisitIsCappedAtAnHour) {
  BusParkCounter::Join(false);
  PassSeconds(2 * 3600);
  BusParkCounter::Leave(2);
  EXPECT_EQ(LastEvent("idle_end")->at("idle_time"), 3600.0);
  EXPECT_EQ(LastEvent("idle_end")->at("join_from"), 2);
  EXPECT_EQ(LastEvent("game_end")->at("game_time"), 3600.0);
}

// During a park visit Save2Offline stores the running sums and the duration. Once JoinBus has
// ended the visit, another save must leave no record, or the next start would continue a visit
// that is already over.
TEST_F(BusParkCounterTest, PauseInTheParkKeepsTheVisitAndBusModeDropsIt) {
  center->JoinIdle(1);
  BusParkCounter::OnMoneyChange(50);
  BusParkCounter::OnMoneyChange(-20);
  PassSeconds(100);
  BusParkCounter::Save2Offline();
  const auto stored = nlohmann::ordered_json::parse(eng::Prefs::GetString("counter_offline"));
  std::vector<std::string> order;
  for (auto& [k, v] : stored.items()) order.push_back(k);
  EXPECT_EQ(order, (std::vector<std::string>{"cost", "earn", "dur"}));
  EXPECT_EQ(stored.at("cost"), -20);
  EXPECT_EQ(stored.at("earn"), 50);
  EXPECT_NEAR(stored.at("dur").get<double>(), 100, 1e-3);

  center->JoinBus(0);
  BusParkCounter::Save2Offline();
  EXPECT_FALSE(eng::Prefs::HasKey("counter_offline"));
}

// Join(false) starts from zero and leaves the stored record alone, while Join(true) takes over its
// sums and removes it, so it can't be counted twice. The 5 s before the visit don't count: the
// duration is 100, not 105.
TEST_F(BusParkCounterTest, OnlyTheStartUpEntryContinuesTheStoredVisit) {
  eng::Prefs::SetString("counter_offline", R"({"cost":-10,"earn":50,"dur":100})");
  PassSeconds(5);
  BusParkCounter::Join(false);
  EXPECT_EQ(BusParkCounter::earn(), 0);
  EXPECT_TRUE(eng::Prefs::HasKey("counter_offline")) << "entering during a run leaves the record";

  BusParkCounter::Join(true);
  EXPECT_EQ(BusParkCounter::earn(), 50);
  EXPECT_EQ(BusParkCounter::cost(), -10);
  EXPECT_NEAR(BusParkCounter::Duration(), 100, 1e-3);
  EXPECT_FALSE(eng::Prefs::HasKey("counter_offline"));
}

TEST_F(BusParkCounterTest, UnreadableStoredVisitIsIgnoredWithAWarning) {
  eng::Prefs::SetString("counter_offline", R"({"cost":"a lot"})");
  // The capture has to exist before Join, which reads the record and logs the warning.
  eng::LogCapture log;
  BusParkCounter::Join(true);
  EXPECT_EQ(BusParkCounter::cost(), 0);
  EXPECT_NEAR(BusParkCounter::Duration(), 0, 1e-6);
  EXPECT_EQ(log.Count(eng::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("\"counter_offline\""));
  BusParkCounter::Leave(1);
  EXPECT_FALSE(eng::Prefs::HasKey("counter_offline"));
}

}  // namespace
