// The remote configuration layer over the local service: defaults, fetch, activation, the
// platform variant of a key, and the game's local values until the layer is started.
#include <nlohmann/json.hpp>

#include "ModelFixture.h"
#include "platform/core/Log.h"
#include "shell/RmtCfgDef.h"
#include "shell/RmtCfgKey.h"

namespace {

class RemoteConfigTest : public ModelFixture {
 protected:
  static eng::RemoteConfigService& Service() { return eng::RemoteConfigs::Service(); }
  // The back end is ready and holds `values` remotely; the remote layer is started.
  static void StartWith(const std::map<std::string, std::string>& values) {
    // The values go in before the layer is started, since the fetch made while starting can bring
    // back only what the service holds by then. One fetch results from the whole sequence.
    for (auto& [k, v] : values) Service().SetRemoteValue(k, v);
    RemoteConfig::inst()->Init();
    // Runs before the address of defaultCfg is handed to InitRmtCfg on the next line.
    RmtCfgDef::InitDefault();
    RmtCfg::inst()->InitRmtCfg(&RmtCfgDef::defaultCfg);
  }
};

TEST_F(RemoteConfigTest, LocalValuesUntilTheLayerIsStarted) {
  // Whatever the service holds, active or default, the game sees no billboard and no ad text.
  Service().SetDefaults({{"Use_Billboard", "1"}, {"and_Use_Billboard", "1"}, {"Ad_Cfg_V1", "{}"}});
  Service().SetRemoteValue("Use_Billboard", "1");
  Service().SetRemoteValue("Ad_Cfg_V1", R"({"remote":true})");
  Service().Fetch(0, nullptr);
  ASSERT_TRUE(Service().Activate());
  // Shows that the remote value is active and readable by key. The false and the empty text below
  // therefore come from the layer not being started, not from missing data.
  ASSERT_EQ(RmtCfg::inst()->FetchRmtValue("Use_Billboard"), "1");
  EXPECT_FALSE(RmtCfg::inst()->UseBillboard());
  EXPECT_EQ(RmtCfg::inst()->AdCfgJsonStr(), "");
  EXPECT_FALSE(RmtCfgDef::USE_BILLBOARD);
}

// A set of remote values and whether the billboard must show with them; an empty map leaves the
// decision to the shipped defaults.
struct BillboardCase {
  const char* name;
  std::map<std::string, std::string> remote;
  bool on;
};

class BillboardTest : public RemoteConfigTest, public ::testing::WithParamInterface<BillboardCase> {};

TEST_P(BillboardTest, OnlyOneIsOn) {
  StartWith(GetParam().remote);
  EXPECT_EQ(RmtCfg::inst()->UseBillboard(), GetParam().on);
}

// Two rules are covered. The key with the platform prefix decides when it is present, even if it
// says 0 and the plain key says 1. And the text must be exactly "1": "true" or a leading space
// counts as off.
INSTANTIATE_TEST_SUITE_P(
    AfterInit, BillboardTest,
    ::testing::Values(BillboardCase{"PlatformKeyWins", {{"and_Use_Billboard", "0"}, {"Use_Billboard", "1"}}, false},
                      BillboardCase{"PlatformKeyOn", {{"and_Use_Billboard", "1"}, {"Use_Billboard", "0"}}, true},
                      BillboardCase{"PlainKeyOn", {{"Use_Billboard", "1"}}, true},
                      BillboardCase{"TrueIsOff", {{"Use_Billboard", "true"}}, false},
                      BillboardCase{"OneWithSpaceIsOff", {{"Use_Billboard", " 1"}}, false},
                      BillboardCase{"AbsentIsOff", {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AdConfigDefaultsToTheShippedPlacements) {
  StartWith({});
  // With nothing set remotely the value can come only from the defaults, and it must equal the
  // shipped resource character for character.
  const std::string text = RmtCfg::inst()->AdCfgJsonStr();
  EXPECT_EQ(text, *eng::Resources::LoadText("cfg/AdCfg"));
  const auto cfg = nlohmann::json::parse(text);
  std::vector<std::string> names;
  for (const auto& p : cfg.at("placements")) names.push_back(p.at("name"));
  for (const char* name :
       {"scn_insert_start", "scn_native_settle", "scn_banner", "scn_insert_game_start", "scn_insert_nocd",
        "scn_video_power", "scn_video_hint", "scn_video_time", "scn_video_keys", "scn_video_hat", "scn_video_ask",
        "scn_video_skin", "scn_video_recover", "scn_video_unlock", "scn_video_staff", "scn_insert_idle"})
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  // Together with the loop this pins the exact set: sixteen different names were each found in a
  // list of sixteen, so there is no room for an extra or doubled placement. Their order is left
  // open. A placement added to the shipped file needs its name above and a new count here.
  EXPECT_EQ(names.size(), 16u);
}

// The remote text takes the place of the default as a whole; nothing is merged, so an empty
// placement list really leaves no placements.
TEST_F(RemoteConfigTest, RemoteAdConfigReplacesTheDefault) {
  StartWith({{"and_Ad_Cfg_V1", R"({"placements":[]})"}});
  EXPECT_EQ(RmtCfg::inst()->AdCfgJsonStr(), R"({"placements":[]})");
}

TEST_F(RemoteConfigTest, FetchWaitsForTheBackEnd) {
  // The reverse of the order in StartWith: the layer is started first and the back end becomes
  // ready later. The layer counts as started at once, but its fetch has to wait.
  RmtCfg::inst()->InitRmtCfg();
  EXPECT_TRUE(RmtCfg::inst()->hasInit());
  EXPECT_EQ(Service().fetchCount(), 0) << "no fetch before the back end is ready";
  // Opened before Init, because the fetch and its log line happen inside that call.
  eng::LogCapture log;
  Service().SetRemoteValue("Use_Billboard", "1");
  RemoteConfig::inst()->Init();
  EXPECT_EQ(Service().fetchCount(), 1);
  EXPECT_TRUE(log.Contains("Remote data loaded and ready"));
  // The test never calls Activate, so the fetched value was made active as part of the waiting
  // fetch.
  EXPECT_TRUE(RmtCfg::inst()->UseBillboard());
}

TEST_F(RemoteConfigTest, FreshValuesAreNotFetchedAgain) {
  double now = 100;
  // The clock reads the local variable by reference, so adding to it moves the service's time.
  Service().SetClock([&] { return now; });
  StartWith({{"Use_Billboard", "1"}});
  Service().SetRemoteValue("Use_Billboard", "0");
  // The first fetch was at 100. At 940 the values are 14 minutes old and are kept; at 1060 they
  // are 16 minutes old and are fetched again. The limit lies between the two.
  now += 14 * 60;
  RemoteConfig::inst()->FetchRemoteConfig();
  EXPECT_EQ(Service().fetchCount(), 1);
  EXPECT_TRUE(RmtCfg::inst()->UseBillboard());
  now += 2 * 60;
  RemoteConfig::inst()->FetchRemoteConfig();
  EXPECT_EQ(Service().fetchCount(), 2);
  EXPECT_FALSE(RmtCfg::inst()->UseBillboard());
}

struct FailureCase {
  const char* name;
  eng::FetchStatus status;
  const char* line;
};
// GoogleTest looks this function up through the namespace of the type, so it has to stay beside
// FailureCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class FetchFailureTest : public RemoteConfigTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FetchFailureTest, IsLoggedAndKeepsTheActiveValues) {
  double now = 0;
  Service().SetClock([&] { return now; });
  // A successful start comes first, so that there is an active value, 1, which the failed fetch
  // could wrongly replace with the 0 set next.
  StartWith({{"Use_Billboard", "1"}});
  Service().SetRemoteValue("Use_Billboard", "0");
  // The second argument is how many seconds a throttled fetch has to wait: with the clock at 3600
  // when the fetch is made, the log must say 4200.
  Service().SetFetchOutcome(GetParam().status, 600);
  // An hour makes the values old enough that a fetch is really tried; with fresh ones the failure
  // would never come up.
  now += 3600;
  // Opened only after the start, whose own success line would otherwise break the check that no
  // success is logged.
  eng::LogCapture log;
  RemoteConfig::inst()->FetchRemoteConfig();
  EXPECT_TRUE(log.Contains(GetParam().line)) << "log lacks: " << GetParam().line;
  EXPECT_FALSE(log.Contains("Remote data loaded and ready"));
  EXPECT_TRUE(RmtCfg::inst()->UseBillboard());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FetchFailureTest,
    ::testing::Values(FailureCase{"Pending", eng::FetchStatus::PENDING, "Latest Fetch call still pending."},
                      FailureCase{"Throttled", eng::FetchStatus::FAILURE_THROTTLED, "Fetch throttled until 4200"},
                      FailureCase{"Failed", eng::FetchStatus::FAILURE, "Fetch failed for unknown reason"}),
    [](const auto& info) { return std::string(info.param.name); });

// A read gives a value only if the whole text fits the type: "2.5" is no integer and is not cut to
// 2. A type outside the supported forms gives nothing either, even where the text would parse, as
// with float. Callers have to handle the empty result.
TEST_F(RemoteConfigTest, TypedReads) {
  StartWith({{"n", "42"}, {"x", "2.5"}, {"b", "true"}, {"t", "abc"}});
  const RemoteConfig& rc = *RemoteConfig::inst();
  EXPECT_EQ(rc.GetRemoteConfigValue<int64_t>("n"), 42);
  EXPECT_EQ(rc.GetRemoteConfigValue<double>("x"), 2.5);
  EXPECT_EQ(rc.GetRemoteConfigValue<bool>("b"), true);
  EXPECT_EQ(rc.GetRemoteConfigValue<std::string>("t"), "abc");
  EXPECT_EQ(rc.GetRemoteConfigValue<std::vector<uint8_t>>("t"), (std::vector<uint8_t>{'a', 'b', 'c'}));
  EXPECT_EQ(rc.GetRemoteConfigValue<int64_t>("t"), std::nullopt);
  EXPECT_EQ(rc.GetRemoteConfigValue<int64_t>("x"), std::nullopt);
  EXPECT_EQ(rc.GetRemoteConfigValue<std::string>("missing"), std::nullopt);
  EXPECT_EQ(rc.GetRemoteConfigValue<float>("x"), std::nullopt) << "float is none of the forms";
  EXPECT_TRUE(rc.HasRemoteConfig("Ad_Cfg_V1")) << "defaults count as known";
  EXPECT_FALSE(rc.HasRemoteConfig("missing"));
}

TEST_F(RemoteConfigTest, DefaultsCanBeAddedAndReplaced) {
  RemoteConfig& rc = *RemoteConfig::inst();
  rc.AddRemoteConfig("a", "1");
  rc.AddRemoteConfig("b", "2");
  // The two entries are the whole dictionary, as this test does not go through StartWith and its
  // shipped defaults.
  EXPECT_EQ(rc.dictDef().size(), 2u);
  // Replaces the dictionary instead of adding to it: afterwards "c" is known and "a" is gone.
  rc.SetRemoteConfig({{"c", "3"}});
  rc.Init();
  rc.FetchRemoteConfig();
  EXPECT_TRUE(rc.HasRemoteConfig("c"));
  EXPECT_FALSE(rc.HasRemoteConfig("a"));
  // The same prefix that the billboard and ad cases spell out in their remote keys.
  EXPECT_EQ(RmtCfg::FormatKey("k", true), "and_k");
  EXPECT_EQ(RmtCfg::FormatKey("k", false), "k");
}

}  // namespace
