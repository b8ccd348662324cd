// A store that cannot be kept is told to the player in the window, not only in the log.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "bus/BusGameManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/physics/PhysicsServer.h"
#include "platform/render/Display.h"
#include "ui/FlashTipWindow.h"
#include "ui/WindowManager.h"

namespace {

TEST(StoreNoticeScenario, AStoreThatCannotBeKeptIsShownToThePlayer) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  eng::Display::Open({.headless = true, .draw = false});  // no picture is taken
  eng::PhysicsServer::Use(eng::PhysicsBackend::None);     // and nothing has to meet
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  const auto dir = std::filesystem::temp_directory_path() / ("ff_store_notice_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  const auto file = dir / "prefs.db";
  sqlite3* db = nullptr;
  sqlite3_open(file.c_str(), &db);
  // A valid database whose prefs table has a single column, name. SQLite itself accepts the file,
  // yet Prefs::Open has to report false on it.
  sqlite3_exec(db, "CREATE TABLE prefs (name TEXT)", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  EXPECT_FALSE(eng::Prefs::Open(file));

  // The boot scene is loaded after the failed open, so the notice has to come out of the normal
  // start-up.
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  std::string shown;
  // At 1/60 s a tick, 900 ticks give the notice 15 s of virtual time. A tip window whose content
  // is still empty does not end the wait.
  for (int frame = 0; frame < 900 && shown.empty(); ++frame) {
    eng::Engine::Tick();
    if (auto* tip = WindowManager::GetWindow<FlashTipWindow>(WindowId::FLASH_TIP)) shown = tip->content();
  }
  EXPECT_NE(BusGameManager::inst, nullptr) << "the game goes on";
  EXPECT_NE(shown.find("Progress can't be saved: " + file.string()), std::string::npos) << shown;
  eng::Engine::Shutdown();
  // Prefs closes before the folder that held its file is removed.
  eng::Prefs::Close();
  std::filesystem::remove_all(dir);
}

}  // namespace
