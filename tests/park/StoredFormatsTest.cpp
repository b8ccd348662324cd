// The records of a real save and the shipped content read through the field walker as they were
// written: every record of a save the game wrote reads and writes back to the same text.
#include <gtest/gtest.h>

#include <string>

#include "core/PrefsJsonUtil.h"
#include "park/BusParkCounterOfflineData.h"
#include "park/RidesInstSet.h"
#include "park/TouristDataSet.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "shell/DailyData.h"

namespace {

// Records from the store of a game that played two bus levels and paid into three park slots,
// as the game wrote them.
const char* const kDaily = R"({"LoginDay":1,"LastLoginUtc":1798069529,"JoinGameCnt":0,"HasSign":0})";
const char* const kRides =
    R"({"allRides":[{"numSlot":101,"payed":100,"lv":1,"utcUnlocked":"1798069565"},)"
    R"({"numSlot":201,"payed":145,"lv":0,"utcUnlocked":""},{"numSlot":102,"payed":0,"lv":1,"utcUnlocked":"1798069625"}],)"
    R"("moneyInHub":[0,0,0,0,0,0,0,0]})";
const char* const kTourists =
    R"({"lstTouristData":[{"markToured":0,"money":10},{"markToured":1,"money":20},{"markToured":0,"money":20}]})";
const char* const kCounter = R"({"cost":-100,"earn":125,"dur":22.866666793823242})";

template <class T>
std::string RoundTrip(const char* text, T& read) {
  std::string problem;
  std::optional<T> value = PrefsJsonUtil::FromJson<T>(eng::Json::parse(text), &problem);
  EXPECT_TRUE(value) << problem;
  if (!value) return "";
  read = *value;
  return PrefsJsonUtil::ToJson(*value).dump();
}

TEST(StoredFormats, EveryRecordOfARealSaveReadsAndWritesBackToTheSameText) {
  DailyData daily;
  EXPECT_EQ(RoundTrip(kDaily, daily), kDaily);
  EXPECT_EQ(daily.LastLoginUtc, 1798069529u);

  RidesInstSet rides;
  EXPECT_EQ(RoundTrip(kRides, rides), kRides);
  ASSERT_EQ(rides.allRides.size(), 3u);
  EXPECT_EQ(rides.allRides[1]->payed, 145);
  EXPECT_TRUE(rides.allRides[2]->isUnlocked());

  TouristDataSet tourists;
  EXPECT_EQ(RoundTrip(kTourists, tourists), kTourists);

  BusParkCounterOfflineData counter;
  EXPECT_EQ(RoundTrip(kCounter, counter), kCounter);
  EXPECT_EQ(counter.cost, -100);
  EXPECT_FLOAT_EQ(counter.dur, 22.866666f);
}

TEST(StoredFormats, EveryShippedSceneAndTemplateReadsWithoutAProblem) {
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  eng::Engine::Init();
  const std::vector<std::string> problems = eng::CheckContent();
  eng::Templates::ClearCache();
  eng::Engine::Shutdown();
  std::string all;
  for (const std::string& p : problems) all += "\n  " + p;
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
