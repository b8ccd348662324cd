// The loop of the game from a new save, played by the bot through the real screens: the first bus
// level to its toll gate, the settle screen, and the park (collect, sit at the gate, invest, the
// gate unlocks, visitors walk in), then the bus stop and the next level.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/bot/GameBot.h"
#include "bus/BusGameManager.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "park/BusParkManager.h"
#include "park/BusParkModel.h"
#include "park/BusToller.h"
#include "park/MoneyMatrix.h"
#include "park/ParkPlayer.h"
#include "park/PlayerConductor.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "shell/GamingCenter.h"
#include "ui/WindowManager.h"

namespace {

// What the loop has reached, in the order a new player reaches it.
struct Milestone {
  std::string name;
  // Polled after a tick. It may capture the test's local counters by reference, so the list must
  // not outlive them.
  std::function<bool()> reached;
  // Frame at which the milestone was first seen, or -1 while it is still to come.
  int frame = -1;
};

// Starts from the boot scene instead of the game scene, so the bot has to come through the same
// screens as a player.
struct ParkLoop : ::testing::Test {
  void SetUp() override {
    eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
    eng::Paths::SetContentDir(FF_CONTENT_DIR);
    dir = std::filesystem::temp_directory_path() / ("ff_parkloop_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Set before the scene loads, so that files the game keeps go to this run's folder.
    eng::Paths::SetPersistentDir(dir);
    eng::Prefs::Open(dir / "prefs.db");
    // A folder left by an earlier run with the same process id must not bring its save along.
    eng::Prefs::DeleteAll();
    eng::Random::Seed(5);
    VehicleBase::freeze = false;
    ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));
  }
  void TearDown() override {
    eng::Input::Clear();
    // The save is closed only after the engine has shut down, so it is still open while the
    // scene's objects go away.
    eng::Engine::Shutdown();
    eng::Prefs::Close();
  }
  std::filesystem::path dir;
};

}  // namespace

TEST_F(ParkLoop, ANewPlayerDrivesPaysSettlesCollectsSitsInvestsUnlocksTheGateAndDrivesTheNextLevel) {
  int tolls = 0, joined = 0, sitDowns = 0;
  // The order matters: only the first milestone not yet reached is polled, so a later one that
  // comes true early is not noted until its turn. Several can be ticked off in the same frame if
  // they already hold.
  std::vector<Milestone> steps = {
      {"level 1 is driven", [] { return BusGameManager::isStart && BusGameManager::gameLv == 1; }},
      {"passengers pay at the toll gate", [&] { return tolls > 0; }},
      {"the level settles", [] { return WindowManager::IsOpened(WindowId::SETTLE); }},
      {"the park opens", [] { return GamingCenter::isIdleMode() && WindowManager::IsOpened(WindowId::IDLE_MAIN); }},
      {"money is collected", [] { return BusParkModel::inst()->money() > 0; }},
      {"the player sits at the gate", [&] { return sitDowns > 0; }},
      {"the gate unlocks", [] { return BusParkModel::inst()->HasRidesUnlocked(101); }},
      {"visitors walk in", [&] { return joined > 0; }},
      {"the bus stop takes the player back to the bus",
       [] { return !GamingCenter::isIdleMode() && BusGameManager::gameLv == 2; }},
      {"level 2 is driven", [] { return BusGameManager::isStart && BusGameManager::gameLv == 2; }},
  };
  // Gives the message callbacks a member function to call; it counts into a local of the test
  // through the pointer.
  struct Counter {
    int* n;
    void Add() { ++*n; }
  };
  Counter joinCount{&joined}, sitCount{&sitDowns};
  MsgType::TOURIST_JOIN_PARK += calleeVoid::Of(&joinCount, &Counter::Add);
  MsgType::PLAYER_JOIN_CONDUCTOR += calleeVoid::Of(&sitCount, &Counter::Add);

  GameBot bot({.parkStay = 120, .lastLevel = 0, .out = nullptr});
  size_t next = 0;
  int lastHubCount = 0;
  // At most 43200 frames, which is 12 minutes of game time; the loop ends sooner once the last
  // milestone is reached.
  for (int frame = 0; frame < 60 * 60 * 12 && next < steps.size(); ++frame) {
    // The bot acts before the tick, so the frame it is about to play sees its input.
    bot.Step();
    eng::Engine::Tick();
    // The toll hub's note count rises with every passenger through the gate.
    BusToller* toller = eng::FindObjectOfType<BusToller>();
    if (MoneyMatrix* hub = toller ? toller->_moneyHub.get() : nullptr) {
      // Only rises count. Going from 0 to 3 notes adds 3, collecting them back to 0 adds nothing,
      // and a later rise to 2 adds 2 because the last count followed the drop.
      if (hub->cntCurMoney() > lastHubCount) tolls += hub->cntCurMoney() - lastHubCount;
      lastHubCount = hub->cntCurMoney();
    }
    while (next < steps.size() && steps[next].reached()) steps[next++].frame = frame;
  }
  // Unsubscribed before the assertion below, which can leave the test early: the messages outlive
  // this function, but the counters do not.
  MsgType::TOURIST_JOIN_PARK -= calleeVoid::Of(&joinCount, &Counter::Add);
  MsgType::PLAYER_JOIN_CONDUCTOR -= calleeVoid::Of(&sitCount, &Counter::Add);
  std::string log;
  // Whole seconds, rounded down: frame 150 is shown as 2 s.
  for (const Milestone& m : steps)
    log += "\n  " + m.name + ": " + (m.frame < 0 ? "not reached" : std::to_string(m.frame / 60) + " s");
  // Numbers of the windows still open, to show which screen the bot was stuck on.
  std::string open;
  for (int w = 0; w <= 22; ++w)
    if (WindowManager::IsOpened(WindowId(w))) open += " " + std::to_string(w);
  // The message is built only on failure, when `next` is still a valid index. On success it equals
  // the size of the list and `steps[next]` must not be read.
  ASSERT_EQ(next, steps.size()) << "the loop stopped at '" << steps[next].name << "':" << log
                                << "\n  windows open:" << open << "; the park bot's goal " << int(bot.park().goal())
                                << "; the avatar's locks "
                                << (ParkPlayer::inst ? ParkPlayer::inst->markBreakedStick() : -1);
}
