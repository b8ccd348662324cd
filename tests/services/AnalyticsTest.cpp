/*
 * Follows analytics events from the Collect calls to the service that sends them. Events collected
 * before both back ends are ready wait in the cacher, and the pipeline's main-thread turns then
 * deliver them within a time budget per frame. A recording service takes the place of the real one
 * and notes what was sent and in which frame. The last test needs no engine and checks the file
 * form, one JSON object a line.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/services/Analytics.h"
#include "services/AnalysticsCacher.h"
#include "services/AnalysticsUtil.h"
#include "shell/CodePipeline.h"
#include "tests/support/RecordingAnalytics.h"

namespace {

using Json = nlohmann::ordered_json;

// Records events and the frame of each send; each send may use up frame time so the pipeline
// budget runs out.
struct Recorder : RecordingAnalytics {
  Recorder(std::vector<Event>* sent, std::vector<int>* frames) : RecordingAnalytics(sent), frameOfSend(frames) {}
  std::vector<int>* frameOfSend;
  double costPerSend = 0;
  void SendEvent(const std::string& name, const Json& params) override {
    RecordingAnalytics::SendEvent(name, params);
    // Gives frames[i] as the frame of the i-th send, which the batch checks rely on.
    frameOfSend->push_back(eng::Time::frameCount);
    // The cast is unchecked, so a cost may be set only while the engine runs on a VirtualClock.
    if (costPerSend > 0) static_cast<eng::VirtualClock&>(eng::Engine::clock()).Advance(costPerSend);
  }
};

struct AnalyticsFixture : ::testing::Test {
  std::vector<RecordingAnalytics::Event> sent;
  std::vector<int> frames;
  Recorder* recorder = nullptr;
  void SetUp() override {
    eng::Engine::Init();
    AnalysticsUtil::ResetStatics();
    auto r = std::make_unique<Recorder>(&sent, &frames);
    // The raw pointer is taken before the move empties r; tests need it to set costPerSend.
    recorder = r.get();
    eng::Analytics::SetService(std::move(r));
  }
  void TearDown() override {
    AnalysticsUtil::ResetStatics();
    // The recorder points into this fixture's vectors, so it must not stay installed once they are
    // gone.
    eng::Analytics::SetService(nullptr);
    eng::Engine::Shutdown();
  }
  // One frame's pipeline turn, as the preload driver runs it.
  void PipelineFrame() {
    // The tick comes first, so this turn's sends are noted under the new frame's number.
    eng::Engine::Tick();
    CodePipeline::OnMainThreadUpdate();
  }
};

TEST_F(AnalyticsFixture, BufferedEventsAreDeliveredOnceInOrderSixPerTurn) {
  // The cacher is shared by the whole process and ResetStatics does not undo its validation, so an
  // earlier validated run would leave nothing to buffer.
  ASSERT_FALSE(AnalysticsCacher::inst()->isValidated()) << "this test must run first on the cacher";
  AnalysticsUtil::CollectBusCrash(3, 2);
  for (int i = 0; i < 12; ++i) AnalysticsUtil::CollectGuideStart(i);
  EXPECT_TRUE(sent.empty());

  // Five sends take 13.5 ms and six take 16.2 ms, so a turn ends after the sixth. The 13 events go
  // out as 6 + 6 + 1, in three of the five frames run below.
  recorder->costPerSend = 0.0027;  // six sends use up one frame's budget, five do not
  AnalysticsIniter::inst().OnFirstReady();
  EXPECT_TRUE(sent.empty()) << "one back end is not enough";
  AnalysticsIniter::inst().OnSecondReady();
  for (int f = 0; f < 5; ++f) PipelineFrame();

  ASSERT_EQ(sent.size(), 13u);
  EXPECT_EQ(sent[0].first, "traffic_accident");
  EXPECT_EQ(sent[0].second, Json({{"game_stage", 3}, {"path_stage", 2}}));
  for (int i = 0; i < 12; ++i) EXPECT_EQ(sent[static_cast<size_t>(i) + 1].second["guide_id"], i);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), frames[0]), 6);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), frames[6]), 6);
  EXPECT_EQ(std::count(frames.begin(), frames.end(), frames[12]), 1);
  EXPECT_LT(frames[0], frames[6]);
  EXPECT_LT(frames[6], frames[12]);

  // After validation, an event sent while the service is missing is dropped, not buffered.
  AnalysticsUtil::ResetStatics();
  AnalysticsUtil::CollectEvent("APPLY_SIT_1");
  EXPECT_EQ(AnalysticsCacher::inst()->cachedCount(), 0u);
}

TEST_F(AnalyticsFixture, VocabularyRules) {
  AnalysticsUtil::Init();
  AnalysticsUtil::CollectAD("ad_request", "s", "u", "", -1, "", 0, 0, "", "", -1, 0, 0);
  EXPECT_TRUE(sent.empty()) << "ignored advertising events are never sent";

  // Both times lie above their limit: 600 comes out as 300 and 5000 as 3600.
  AnalysticsUtil::CollectMixGameEnd(4, 600, true, false);
  AnalysticsUtil::CollectMixGameEnd(4, 5000, false, true);
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].second["game_time"], 300.0f);
  EXPECT_EQ(sent[1].second["game_time"], 3600.0f);
  EXPECT_EQ(sent[1].second["fail"], 1);
  // ordered_json iterates in insertion order, so this fixes the order of the fields as well as
  // their names.
  std::vector<std::string> keys;
  for (auto& [k, v] : sent[0].second.items()) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"game_stage", "game_time", "fail", "net_state", "game_name"}));

  AnalysticsUtil::CollectAD("ad_show", "max", "unit1", "", 1.5, "g", 0, 3, "", "grp", -1, 0, 0);
  // Five of the twelve values after the event name arrive. The empty strings, the zeros and the -1
  // are left out, and so is "g".
  Json expect = {{"source", "max"}, {"unit", "unit1"}, {"load_sec", 1.5}, {"ftotal", 3}, {"group", "grp"}};
  EXPECT_EQ(sent.back().second, expect);

  struct Case {
    int state;
    const char* name;
  };
  for (Case c : {Case{0, "revive_ad_show"}, Case{1, "revive_ad_clk"}, Case{2, "revive_ad_rwd"}}) {
    AnalysticsUtil::CollectReviveAd(7, c.state);
    EXPECT_EQ(sent.back().first, c.name);
  }
}

TEST(AnalyticsOutbox, EachEventIsOneJsonLine) {
  const auto dir = std::filesystem::temp_directory_path() / ("ff_outbox_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  // The outbox is built while its folder does not exist; the folder is there by the first send.
  eng::OutboxAnalytics outbox(dir / "analytics_outbox.jsonl");
  std::filesystem::create_directories(dir);
  outbox.SendEvent("game_start", Json{{"game_stage", 1}, {"game_name", 1}});
  // Json() is null, yet the line written must carry an object as its params.
  outbox.SendEvent("guide_end", Json());
  // The outbox is still alive here, so each event must be readable as soon as SendEvent returns.
  std::ifstream in(outbox.file());
  std::vector<Json> lines;
  for (std::string l; std::getline(in, l);) lines.push_back(Json::parse(l));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["name"], "game_start");
  EXPECT_EQ(lines[0]["params"]["game_stage"], 1);
  EXPECT_TRUE(lines[1]["params"].is_object());
  EXPECT_TRUE(lines[0].contains("time"));
  std::filesystem::remove_all(dir);
}

}  // namespace
