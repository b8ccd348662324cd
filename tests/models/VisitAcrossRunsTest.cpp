// A park visit that spans two runs of the game: real processes of the models_visit program on
// one data folder, reporting to the analytics outbox there.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

class VisitAcrossRunsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("ff_visit_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(_dir);
    fs::create_directories(_dir);
  }
  void TearDown() override { fs::remove_all(_dir); }

  // Runs the program with `args` after the step name and the folder; its printed status.
  nlohmann::json Run(const std::string& step, const std::string& args) {
    const std::string cmd =
        std::string(FF_BINARY_DIR) + "/bin/models_visit " + step + " '" + _dir.string() + "' " + args;
    FILE* out = popen(cmd.c_str(), "r");
    EXPECT_NE(out, nullptr) << cmd;
    if (!out) return {};
    std::string text;
    char buf[256];
    while (fgets(buf, sizeof buf, out)) text += buf;
    EXPECT_EQ(pclose(out), 0) << cmd;
    return nlohmann::json::parse(text, nullptr, false);
  }

  std::vector<nlohmann::json> Events(const std::string& name) const {
    std::vector<nlohmann::json> found;
    std::ifstream in(_dir / "analytics_outbox.jsonl");
    for (std::string line; std::getline(in, line);) {
      auto j = nlohmann::json::parse(line, nullptr, false);
      if (j.is_object() && j.value("name", "") == name) found.push_back(j.at("params"));
    }
    return found;
  }

  fs::path _dir;
};

TEST_F(VisitAcrossRunsTest, VisitContinuesInTheNextRunAndIsReportedOnce) {
  Run("first-visit", "50 100 3");
  EXPECT_TRUE(Events("idle_end").empty()) << "a quit does not end the visit";

  const auto status = Run("start", "30 20 leave");
  EXPECT_EQ(status.value("startedInPark", false), true) << "stored visitors bring the game back to the park";
  EXPECT_EQ(status.value("offlineAtStart", false), true) << "the quit in the park kept the visit";

  const auto idle = Events("idle_end");
  ASSERT_EQ(idle.size(), 1u);
  EXPECT_EQ(idle[0].at("earn"), 80);
  EXPECT_EQ(idle[0].at("cost"), 0);
  EXPECT_NEAR(idle[0].at("idle_time").get<double>(), 120, 0.1);
  EXPECT_EQ(idle[0].at("join_from"), 2);
  const auto end = Events("game_end");
  ASSERT_EQ(end.size(), 1u);
  EXPECT_NEAR(end[0].at("game_time").get<double>(), 120, 0.1);

  // Left for the bus, so the next start has nothing to continue.
  EXPECT_EQ(Run("start", "0 1 quit").value("offlineAtStart", true), false);
}

TEST_F(VisitAcrossRunsTest, QuittingInBusModeDropsALeftOverVisit) {
  Run("first-visit", "50 100 0");  // nobody stored: the next start is in bus mode
  auto status = Run("start", "0 5 quit");
  EXPECT_EQ(status.value("startedInPark", true), false);
  EXPECT_EQ(status.value("offlineAtStart", false), true) << "the left-over visit was there";
  status = Run("start", "0 1 quit");
  EXPECT_EQ(status.value("offlineAtStart", true), false) << "the quit in bus mode deleted it";
  EXPECT_TRUE(Events("idle_end").empty());
}

}  // namespace
