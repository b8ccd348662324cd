// The game's folders are layers (docs/ARCHITECTURE.md): a folder includes only folders below it,
// and no folders include each other in a circle. A call that has to go up is a hook the lower
// folder owns and the higher one sets.
#include <gtest/gtest.h>

#include "IncludeGraph.h"

namespace {

const std::vector<std::string> kLayers = {"platform", "core", "shell", "services", "bus", "park", "ui", "app"};
const std::vector<std::string> kScanned = {"platform", "core", "shell", "services", "bus", "park", "ui", "app"};

std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const std::string& l : lines) all += "\n  " + l;
  return all;
}

std::vector<std::string> Upward(const IncludeGraph& graph) {
  std::vector<std::string> found;
  for (const IncludeEdge& e : graph.Upward(kLayers)) found.push_back(e.Text());
  return found;
}

}  // namespace

TEST(Layers, NoFolderIncludesOneAboveIt) {
  const IncludeGraph graph(FF_SOURCE_DIR, kScanned);
  const std::vector<std::string> up = Upward(graph);
  EXPECT_TRUE(up.empty()) << "includes that point up a layer (make a hook the lower folder owns):" << Lines(up);
}

TEST(Layers, NoCircleBetweenFolders) {
  const IncludeGraph graph(FF_SOURCE_DIR, kScanned);
  const std::vector<std::string> circles = graph.Circles({});
  EXPECT_TRUE(circles.empty()) << "folders that include each other:" << Lines(circles);
}

// The fixture has one include added on purpose: core/Clock.h includes bus/Bus.h.
TEST(Layers, TheCheckFindsTheDeliberateUpwardIncludeInItsFixture) {
  const IncludeGraph graph(FF_STRUCTURE_FIXTURE, {"core", "bus"});
  const std::vector<std::string> up = Upward(graph);
  EXPECT_EQ(up, std::vector<std::string>{"core/Clock.h -> bus/Bus.h"});
  EXPECT_EQ(graph.Circles({}), std::vector<std::string>{"bus -> core -> bus"});
  EXPECT_TRUE(graph.Circles({"core/Clock.h -> bus/Bus.h"}).empty()) << "without it the fixture is layered";
}
