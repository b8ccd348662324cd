// The park generator: the shipped park is what it writes, and what engineers wire into the
// templates by hand survives writing them again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/parkgen/ParkGen.h"

using parkgen::Json;

namespace {

Json Shipped(const std::string& path) {
  std::ifstream in(std::string(FF_CONTENT_DIR) + "/Resources/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return Json::parse(text.str());
}

}  // namespace

TEST(ParkGen, TheShippedParkIsWhatTheGeneratorWritesWithItsHandWiring) {
  for (parkgen::ContentFile& f : parkgen::GeneratedFiles()) {
    const Json shipped = Shipped(f.path);
    EXPECT_EQ(parkgen::FileText(parkgen::KeepHandWiring(std::move(f.json), shipped)), parkgen::FileText(shipped))
        << f.path
        << " differs from what parkgen writes: change the generator (app/parkgen) and run it, not the file's shapes";
  }
}

TEST(ParkGen, HandWiringSurvivesAndShapesTheGeneratorDroppedGo) {
  const Json fresh = Json::parse(R"({"name": "Ride", "components": [{"type": "MeshFilter", "_mesh": "box"}],
    "children": [{"name": "Gate0", "children": [{"name": "Checker"}]}]})");
  const Json old = Json::parse(R"({"name": "Ride", "tag": "Rides",
    "components": [{"type": "MeshFilter", "_mesh": "sphere"}, {"type": "Rides", "idx": 1}],
    "children": [{"name": "Gate0", "children": [
        {"name": "Checker", "components": [{"type": "TicketChecker"}, {"type": "BoxCollider", "isTrigger": true}]},
        {"name": "UIProbe", "components": [{"type": "ZellWorldUIProbe"}]},
        {"name": "Look", "prefab": "Prefabs/Passenger"}]},
      {"name": "OldPad", "components": [{"type": "MeshFilter"}, {"type": "MeshRenderer"}]}]})");
  const Json merged = parkgen::KeepHandWiring(fresh, old);
  EXPECT_EQ(merged["tag"], "Rides");
  ASSERT_EQ(merged["components"].size(), 2u);
  EXPECT_EQ(merged["components"][0]["_mesh"], "box");  // the generator's shapes win
  EXPECT_EQ(merged["components"][1]["type"], "Rides");
  ASSERT_EQ(merged["children"].size(), 1u);  // the pad the generator no longer makes is gone
  const Json& gate = merged["children"][0];
  ASSERT_EQ(gate["children"].size(), 3u);
  EXPECT_EQ(gate["children"][0]["components"].size(), 1u);  // the checker's own collider is the generator's to write
  EXPECT_EQ(gate["children"][0]["components"][0]["type"], "TicketChecker");
  EXPECT_EQ(gate["children"][1]["name"], "UIProbe");  // objects added by hand stay
  EXPECT_EQ(gate["children"][2]["name"], "Look");
}
