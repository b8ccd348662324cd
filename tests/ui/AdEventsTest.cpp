// The advertising service's own events reach analytics as CollectAD sends them: loads, fills,
// shows with their estimated value, rewards and closes; requests and show asks stay out.
#include <gtest/gtest.h>

#include "platform/services/Analytics.h"
#include "services/AdSceneName.h"
#include "services/AnalysticsUtil.h"
#include "tests/support/RecordingAnalytics.h"
#include "tests/ui/BusScreensFixture.h"

namespace {

// Runs the ad service with a recording sink in place of real analytics, so tests can check which
// events went out, in what order and with which fields.
class AdEvents : public BusScreensFixture {
 protected:
  void SetUp() override {
    BusScreensFixture::SetUp();
    // The sink writes through a pointer to this fixture's list, so TearDown has to take it out
    // before the fixture is destroyed.
    eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
    AnalysticsUtil::Init();
  }
  void TearDown() override {
    AnalysticsUtil::ResetStatics();
    eng::Analytics::SetService(nullptr);
    BusScreensFixture::TearDown();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> n;
    for (auto& [name, params] : sent) n.push_back(name);
    return n;
  }
  // The first event of that name (for that placement when one is given).
  const nlohmann::ordered_json* Find(const std::string& name, const std::string& unit = "") const {
    // The unit is read only once the name matches. Indexing a const json by a missing key is
    // undefined, so pass a unit only for events that carry one. The result points into sent and is
    // stale after a clear or another event.
    for (auto& [n, params] : sent)
      if (n == name && (unit.empty() || params["unit"] == unit)) return &params;
    return nullptr;
  }
  void ShowRecover(bool watch) {
    LoadAd(AdSceneName::SCN_VIDEO_RECOVER);
    // Drops the events of the load, so the tests that follow can compare the whole list with the
    // show's own events.
    sent.clear();
    eng::AdService::inst().Show(AdSceneName::SCN_VIDEO_RECOVER, [](bool) {});
    FinishAd(watch);
  }
  std::vector<RecordingAnalytics::Event> sent;
};

TEST_F(AdEvents, AFillIsReportedWithItsLoadTimeAndCounts) {
  LoadAd(AdSceneName::SCN_VIDEO_RECOVER);  // asked for when the service got ready
  const auto* loaded = Find("ad_loaded", AdSceneName::SCN_VIDEO_RECOVER);
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ((*loaded)["source"], "local");
  EXPECT_EQ((*loaded)["unit"], AdSceneName::SCN_VIDEO_RECOVER);
  EXPECT_NEAR((*loaded)["load_sec"].get<double>(), 3.0, 0.05) << "the placement's load time";
  // Both counts are 1 after a single filled load; the failed load in the last test has ftotal 1 as
  // well, but no fcnt.
  EXPECT_EQ((*loaded)["fcnt"], 1);
  EXPECT_EQ((*loaded)["ftotal"], 1);
  EXPECT_EQ((*loaded)["scene"], AdSceneName::SCN_VIDEO_RECOVER);
  EXPECT_EQ((*loaded)["group"], "rewarded");
  EXPECT_EQ((*loaded)["adType"], 1);
  // Fields that do not apply are left out of the event instead of being sent empty, so the test is
  // for the key itself.
  EXPECT_FALSE(loaded->contains("reason"));
  EXPECT_FALSE(loaded->contains("paidType"));
  for (const std::string& n : Names()) EXPECT_NE(n, "ad_request") << "requests are never sent";
}

TEST_F(AdEvents, AWatchedVideoShowsRewardsAndCloses) {
  ShowRecover(true);
  // Comparing the full list checks the order too, and fails if an extra event, such as one for
  // asking to show, slips in.
  EXPECT_EQ(Names(), (std::vector<std::string>{"ad_show", "ad_reward", "ad_close"}));
  const auto* show = Find("ad_show");
  ASSERT_NE(show, nullptr);
  EXPECT_EQ((*show)["paidType"], 1);
  // An eCPM is the price of a thousand impressions, so one is worth 12 / 1000 = 0.012.
  EXPECT_NEAR((*show)["paidValue"].get<double>(), 0.012, 1e-9) << "an eCPM of 12 per impression";
  EXPECT_FALSE(show->contains("load_sec"));
  EXPECT_FALSE(Find("ad_close")->contains("reason"));
}

TEST_F(AdEvents, AVideoClosedEarlyClosesSkippedWithoutAReward) {
  ShowRecover(false);
  EXPECT_EQ(Names(), (std::vector<std::string>{"ad_show", "ad_close"}));
  EXPECT_EQ((*Find("ad_close"))["reason"], "skipped");
}

TEST_F(AdEvents, ShowingWhatIsNotReadyAndLoadsThatDoNotFillAreReported) {
  // No time has been played for a load in this test, so the show is refused at once.
  eng::AdService::inst().Show(AdSceneName::SCN_VIDEO_UNLOCK, [](bool) {});
  ASSERT_NE(Find("ad_show_failed"), nullptr);
  EXPECT_EQ((*Find("ad_show_failed"))["reason"], "not_ready");
  sent.clear();
  // The service is started over with "none" so that the load below ends without a fill. Clearing
  // the list first keeps the refused show out of what follows.
  eng::AdService::inst().Reset();
  ASSERT_TRUE(AdServiceSetup::Start("none", 7));
  Seconds(0.6f);
  eng::AdService::inst().Load(AdSceneName::SCN_VIDEO_UNLOCK);
  // Longer than the 3 seconds the fill took in the first test, so the outcome is in before it is
  // looked up.
  Seconds(3.2f);
  const auto* failed = Find("ad_load_failed");
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ((*failed)["reason"], "no_fill");
  EXPECT_FALSE(failed->contains("fcnt")) << "nothing filled yet";
  EXPECT_EQ((*failed)["ftotal"], 1);
}

}  // namespace
