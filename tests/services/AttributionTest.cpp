// How a new player came: the stand-in's file read with care, and reported once on a first run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "services/AnalysticsUtil.h"
#include "services/AttributionReport.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

struct AttributionFixture : ::testing::Test {
  // The process id in the name keeps test programs running side by side off each other's file;
  // tests in one process share it, so TearDown has to remove it.
  std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("ff_attribution_" + std::to_string(getpid()) + ".json");
  void Write(const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
  void TearDown() override { std::filesystem::remove(file); }
};

TEST_F(AttributionFixture, TakesOnlyCleanShortStringsFromASmallObject) {
  Write(R"({"deep_link": "farefair://level/3\u0007\n", "network": 7, "campaign": "winter"})");
  eng::AttributionData d = eng::Attribution::Read(file);
  EXPECT_EQ(d.deepLink, "farefair://level/3") << "control characters are dropped";
  EXPECT_EQ(d.network, "") << "a member that is not a string is left out";
  EXPECT_EQ(d.campaign, "winter");
  // This file is 2016 bytes and is accepted, with the text cut to MAX_TEXT; the 5016-byte one
  // below is refused whole.
  Write("{\"campaign\": \"" + std::string(2000, 'x') + "\"}");
  EXPECT_EQ(eng::Attribution::Read(file).campaign.size(), eng::Attribution::MAX_TEXT);
  // Three refusals: valid JSON that is not an object, text that does not parse, and a file that is
  // too large.
  for (const std::string& bad :
       {std::string("[1, 2]"), std::string("{not json"), "{\"campaign\": \"" + std::string(5000, 'x') + "\"}"}) {
    Write(bad);
    EXPECT_TRUE(eng::Attribution::Read(file).empty()) << bad.substr(0, 20);
  }
  std::filesystem::remove(file);
  EXPECT_TRUE(eng::Attribution::Read(file).empty()) << "no file, nothing known";
}

TEST_F(AttributionFixture, AFirstRunReportsTheDeepLinkAndTheCampaignOnce) {
  eng::Engine::Init();
  std::vector<RecordingAnalytics::Event> sent;
  // The recorder writes into sent, so the service is taken down with SetService(nullptr) while
  // sent still exists.
  eng::Analytics::SetService(std::make_unique<RecordingAnalytics>(&sent));
  AnalysticsUtil::Init();
  Write(R"({"deep_link": "farefair://level/3", "network": "adnet", "campaign": "winter"})");
  // The file is already there, so silence here can only come from the first argument.
  AttributionReport::Start(false, file);
  EXPECT_TRUE(sent.empty()) << "a returning player came long ago";
  AttributionReport::Start(true, file);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].first, "from_ad");
  EXPECT_EQ(sent[0].second["source"], "farefair://level/3");
  EXPECT_EQ(sent[1].first, "from_tenjin");
  EXPECT_EQ(sent[1].second["ad_network"], "adnet");
  EXPECT_EQ(sent[1].second["campaign_name"], "winter");
  EXPECT_EQ(sent[1].second["cnt_tjdl"], 1);
  AnalysticsUtil::ResetStatics();
  eng::Analytics::SetService(nullptr);
  eng::Engine::Shutdown();
}

}  // namespace
