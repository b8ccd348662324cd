// The real game on a copy of the content with broken templates: a broken piece is left out and
// the game plays on; a broken top piece of the game scene stops start-up with a notice. Either
// way the log names the file and the place, and nothing crashes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "app/farefair/Game.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/render/Display.h"
#include "shell/BootTrace.h"
#include "shell/GamingCenter.h"
#include "ui/FlashTipWindow.h"
#include "ui/WindowManager.h"

namespace fs = std::filesystem;

namespace {

// A copy of the shipped content in a folder of this process, to break.
class BrokenContent : public ::testing::Test {
 protected:
  void SetUp() override {
    _dir = fs::temp_directory_path() / ("ff_broken_content_" + std::to_string(getpid()));
    fs::remove_all(_dir);
    fs::create_directories(_dir / "data");
    fs::copy(FF_CONTENT_DIR, _dir / "content", fs::copy_options::recursive);
  }
  void TearDown() override { fs::remove_all(_dir); }

  fs::path content() const { return _dir / "content"; }
  fs::path data() const { return _dir / "data"; }

  // Adds `component` to the template's top object; its place in the list, as messages name it.
  std::string AddComponent(const std::string& resourcePath, const nlohmann::ordered_json& component) {
    const fs::path file = content() / "Resources" / (resourcePath + ".json");
    nlohmann::ordered_json j = nlohmann::ordered_json::parse(std::ifstream(file));
    j["components"].push_back(component);
    std::ofstream(file) << j.dump(1);
    return "components[" + std::to_string(j["components"].size() - 1) + "]";
  }

  static int Count(const eng::LogCapture& log, const std::string& text) {
    return static_cast<int>(std::count_if(log.lines().begin(), log.lines().end(),
                                          [&](const auto& l) { return l.second.find(text) != std::string::npos; }));
  }

 private:
  fs::path _dir;
};

// The office worker's look stands in the park (the conductors wear it) and in the levels (a few
// passengers): with it broken the park and the levels still load without those looks, and the
// bot drives the first level to its end.
TEST_F(BrokenContent, ABrokenLookIsLeftOutAndTheGamePlaysOn) {
  const std::string added = AddComponent("Prefabs/Passenger_Office", {{"type", "NoSuchThing"}});
  AddComponent("Prefabs/Passenger_Worker", {{"type", "Animator"}, {"_noSuchField", 1}});
  ff::Options o;
  o.headless = true;
  o.noDraw = true;
  o.autoplay = true;
  o.levels = "1-1";
  o.dataDir = data().string();
  o.contentDir = content().string();
  eng::LogCapture log;
  BootTrace::Reset();
  EXPECT_EQ(ff::RunGame(o), 0) << "the bot gets through level 1";
  const auto& trace = BootTrace::steps();
  EXPECT_NE(std::find(trace.begin(), trace.end(), "GamingCenter.EnterGame"), trace.end());
  EXPECT_EQ(Count(log, "Resources/Prefabs/Passenger_Office.json: Passenger_Office " + added +
                           ": unknown component type 'NoSuchThing'"),
            1)
      << "a broken template is said once, not at every object made from it";
  EXPECT_EQ(Count(log,
                  "Resources/Prefabs/Passenger_Worker.json: Passenger_Worker Animator: unknown field "
                  "'_noSuchField'"),
            1);
  EXPECT_TRUE(
      log.Contains("Resources/Prefabs/Park/ParkWild.json: ParkWild/Staff/Slot102/Content/Conductor/Look: "
                   "left out: template 'Prefabs/Passenger_Office' is missing or broken"));
  EXPECT_TRUE(log.Contains("Resources/Prefabs/Bus0.json: Bus0/Driver: left out: template 'Prefabs/Passenger_Worker'"));
  EXPECT_TRUE(log.Contains("reference 'Staff/Slot102/Content/Conductor/Look' left empty"));
}

// The park's rides are a top object of the game scene: with their template broken the scene is
// refused, start-up stops on the preload screen and the player is told.
TEST_F(BrokenContent, ABrokenTopPieceOfTheGameSceneStopsStartUpWithANotice) {
  const std::string added = AddComponent("Prefabs/Park/ParkWild", {{"type", "NoSuchThing"}});
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  eng::Display::Open({.headless = true, .draw = false});
  eng::PhysicsServer::Use(eng::PhysicsBackend::None);
  eng::Paths::SetContentDir(content());
  eng::Paths::SetPersistentDir(data());
  eng::LogCapture log;
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  std::string shown;
  for (int frame = 0; frame < 900 && shown.empty(); ++frame) {
    eng::Engine::Tick();
    if (auto* tip = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP)) shown = tip->content();
  }
  EXPECT_EQ(shown, "The game can't start: its files are damaged");
  EXPECT_TRUE(log.Contains("Resources/Prefabs/Park/ParkWild.json: ParkWild " + added +
                           ": unknown component type 'NoSuchThing'"));
  EXPECT_TRUE(log.Contains("Scenes/Gaming.json: ParkWild: template 'Prefabs/Park/ParkWild' is missing or broken"));
  EXPECT_EQ(GamingCenter::inst.get(), nullptr) << "no half of the game scene runs";
  eng::Engine::TickFrames(60);  // and the screen stays up without a crash
  eng::Engine::Shutdown();
}

}  // namespace
