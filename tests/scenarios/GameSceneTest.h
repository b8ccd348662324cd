#pragma once
// A fresh bus game on the virtual clock for scenario tests: an empty save in its own folder, a
// seeded random service, traffic unfrozen; then the game scene is loaded and levels are played
// with the finger or with the bot at the wheel.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/BusAutoDriver.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/VehicleBase.h"
#include "park/Conductor.h"
#include "park/ConductorSit.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/render/Display.h"

struct GameSceneTest : ::testing::Test {
  // `name` keeps the save folder apart from other suites running at the same time.
  void OpenSave(const std::string& name, uint64_t seed) {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    saveDir = std::filesystem::temp_directory_path() / ("ff_" + name + "_" + std::to_string(getpid()));
    std::filesystem::create_directories(saveDir);
    eng::Prefs::Open(saveDir / "prefs.db");
    eng::Prefs::DeleteAll();
    eng::Random::Seed(seed);
    VehicleBase::freeze = false;
  }
  void TearDown() override {
    driver.Reset();
    eng::Input::Clear();
    eng::Engine::Shutdown();
    eng::Prefs::Close();
    std::error_code ignored;
    if (!saveDir.empty()) std::filesystem::remove_all(saveDir, ignored);
  }

  // Builds level `lv` and starts it, as the first touch on the play screen does.
  static void Start(int lv) {
    BusGameManager::gameLv = lv;
    BusGameManager::inst->InitGame();
    eng::Engine::Tick();
    BusGameManager::inst->OnGameStart();
  }
  static void Hold() { eng::Input::FingerDown(0, {270, 480}); }
  static void Release() { eng::Input::FingerUp(0, {270, 480}); }
  static ExpressCar* car() { return ExpressCar::inst.get(); }

  // Every gate's seat gets the nearest staff conductor on duty, as unlocked staff sitting down do.
  // Returns how many seats the park has.
  static int AllParkStaffOnDuty() {
    std::vector<ConductorSit*> seats;
    std::vector<Conductor*> staff;
    for (eng::GameObject* g : eng::World::Get().objects) {
      if (g->isTemplate()) continue;
      if (auto* s = g->GetComponent<ConductorSit>()) seats.push_back(s);
      if (auto* c = g->GetComponent<Conductor>(); c && c->gameObject()->CompareTag("Conductor")) staff.push_back(c);
    }
    for (ConductorSit* seat : seats) {
      if (seat->hasConductor() || staff.empty()) continue;
      const eng::Vec3 at = seat->transform()->position();
      seat->OnDuty(*std::min_element(staff.begin(), staff.end(), [&](Conductor* a, Conductor* b) {
        return glm::distance(a->transform()->position(), at) < glm::distance(b->transform()->position(), at);
      }));
    }
    return static_cast<int>(seats.size());
  }

  // Ticks until `done` holds; false when `seconds` of game time passed first.
  static bool PlayUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  static void Play(float seconds) { eng::Engine::TickFrames(static_cast<int>(seconds * 60)); }
  // The same with the bot at the wheel.
  bool DriveUntil(float seconds, const std::function<bool()>& done) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      driver.Drive();
      eng::Engine::Tick();
      if (done()) return true;
    }
    return false;
  }
  void Drive(float seconds) {
    DriveUntil(seconds, [] { return false; });
  }

  // Where a picture goes: $FF_SHOTS_DIR (docs/ when refreshing them) or the temporary folder.
  static std::filesystem::path Shot(const std::string& name) {
    const char* dir = std::getenv("FF_SHOTS_DIR");
    return std::filesystem::path(dir ? dir : std::filesystem::temp_directory_path().string()) / (name + ".png");
  }

  // Saves the frame on screen under `name` and checks it shows the red bus and is not one colour.
  static std::vector<uint8_t> Take(const std::string& name) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    EXPECT_TRUE(eng::Display::ReadPixels(px, w, h));
    EXPECT_TRUE(eng::Display::SaveScreenshot(Shot(name))) << name;
    size_t red = 0, likeFirst = 0;
    for (size_t i = 0; i + 3 < px.size(); i += 4) {
      if (px[i] > 150 && px[i + 1] < 110 && px[i + 2] < 110) ++red;
      if (std::abs(px[i] - px[0]) <= 6 && std::abs(px[i + 1] - px[1]) <= 6 && std::abs(px[i + 2] - px[2]) <= 6)
        ++likeFirst;
    }
    EXPECT_GT(red, static_cast<size_t>(w * h / 200)) << name << ": the red bus is not in the picture";
    EXPECT_LT(likeFirst, px.size() / 4 * 8 / 10) << name << ": one colour fills the picture";
    return px;
  }

  static int CountPassengers(PassengerState s) {
    int n = 0;
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == s) ++n;
    return n;
  }

  BusAutoDriver driver;
  std::filesystem::path saveDir;
};

// A game-scene test that draws: the test opens the offscreen display, and it is closed after the
// engine has shut down its last frame's objects.
struct DrawnGameSceneTest : GameSceneTest {
  void TearDown() override {
    eng::Display::Close();
    GameSceneTest::TearDown();
  }
};
