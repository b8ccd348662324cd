// Broken content that used to take the program down: templates that name themselves, cycles of
// templates and absurdly deep trees are refused with a message naming the file and the chain.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Prefab.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"

using namespace eng;

namespace {

namespace fs = std::filesystem;

struct ContentLimits : ::testing::Test {
  // Read when the fixture is built, before a test redirects the content directory, so TearDown can
  // put the real one back for later tests in the process.
  fs::path original = Paths::ContentDir();
  // The process id keeps test runs side by side out of each other's files.
  fs::path dir = fs::temp_directory_path() / ("ff_content_limits_" + std::to_string(::getpid()));
  void SetUp() override {
    Engine::Init();
    Templates::ClearCache();
  }
  void TearDown() override {
    Templates::ClearCache();
    Engine::Shutdown();
    Paths::SetContentDir(original);
    fs::remove_all(dir);
  }
  void Content(const std::string& rel, const std::string& text) {
    fs::create_directories((dir / rel).parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before a load reads it.
    std::ofstream(dir / rel) << text;
    Paths::SetContentDir(dir);
  }
};

// Wraps a leaf in depth parents: depth 2 gives n, holding n, holding leaf, three objects in all.
// Built in loops, so 30000 levels use no deep stack here.
std::string Nested(int depth) {
  std::string s;
  for (int i = 0; i < depth; ++i) s += R"({"name":"n","children":[)";
  s += R"({"name":"leaf"})";
  for (int i = 0; i < depth; ++i) s += "]}";
  return s;
}

TEST_F(ContentLimits, ATemplateNamingItselfIsRefusedWithTheChain) {
  Content("Resources/Prefabs/Self.json", R"({"name":"Self","prefab":"Prefabs/Self"})");
  LogCapture log;
  EXPECT_EQ(Templates::Load("Prefabs/Self"), nullptr);
  // Stops the test when nothing was logged, as lines()[0] below needs an entry.
  ASSERT_GE(log.Count(LogLevel::Error), 1);
  const std::string& line = log.lines()[0].second;
  EXPECT_NE(line.find("Self.json"), std::string::npos) << line;
  EXPECT_NE(line.find("template cycle: Prefabs/Self -> Prefabs/Self"), std::string::npos) << line;
}

TEST_F(ContentLimits, ACycleThroughAChildIsRefusedAndNamesEveryStep) {
  Content("Resources/Prefabs/A.json", R"({"name":"A","children":[{"prefab":"Prefabs/B"}]})");
  Content("Resources/Prefabs/B.json", R"({"name":"B","children":[{"prefab":"Prefabs/A"}]})");
  LogCapture log;
  EXPECT_EQ(Templates::Load("Prefabs/A"), nullptr);
  EXPECT_TRUE(log.Contains("template cycle: Prefabs/A -> Prefabs/B -> Prefabs/A"));
  // The same file used twice side by side is no cycle.
  Content("Resources/Prefabs/Pair.json",
          R"({"name":"Pair","children":[{"prefab":"Prefabs/Leaf"},{"prefab":"Prefabs/Leaf"}]})");
  Content("Resources/Prefabs/Leaf.json", R"({"name":"Leaf"})");
  // Leaf appears twice but never within itself; a check that refused every name already seen would
  // fail here.
  GameObject* pair = Templates::Load("Prefabs/Pair");
  ASSERT_NE(pair, nullptr);
  EXPECT_EQ(pair->transform()->childCount(), 2);
}

TEST_F(ContentLimits, TreesDeeperThanTheLimitAreRefusedNotOverflowed) {
  Content("Resources/Prefabs/Deep.json", Nested(30000));
  LogCapture log;
  EXPECT_EQ(Templates::Load("Prefabs/Deep"), nullptr);
  EXPECT_TRUE(log.Contains("Deep.json")) << (log.lines().empty() ? "" : log.lines()[0].second);
  EXPECT_TRUE(log.Contains("nested deeper than"));

  Content("Scenes/Deep.json", R"({"objects":[)" + Nested(30000) + "]}");
  EXPECT_FALSE(LoadScene("Scenes/Deep.json"));

  // Shows that ordinary nesting still loads: the limit has to lie somewhere from 100 levels up to
  // the 30000 refused above.
  Content("Resources/Prefabs/Fine.json", Nested(100));
  EXPECT_NE(Templates::Load("Prefabs/Fine"), nullptr);
}

}  // namespace
