// Money is never made or lost between its places. Over the first five levels and the park stays
// after them, played by the bot through the real screens, every frame: the balance, the hubs, the robot, what is
// invested in slots and what is flying to the player add up to the tolls and top-ups, what visitors paid at gates and
// handed to the robot, less the staff bought with money.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "app/bot/GameBot.h"
#include "bus/BusGameManager.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "park/BusParkModel.h"
#include "park/BusToller.h"
#include "park/MoneyMatrix.h"
#include "park/SlotBase.h"
#include "park/StaffUnlockProbe.h"
#include "park/Tourist.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/Scene.h"
#include "shell/GamingCenter.h"

namespace {

// Where the money is now, as the park model keeps it.
int MoneyHeld() {
  BusParkModel* m = BusParkModel::inst();
  int held = m->money() + m->moneyInRobot() + m->moneyInFlight();
  for (const auto& r : m->allRidesInst().allRides) held += r ? r->payed : 0;
  for (int money : m->allRidesInst().moneyInHub) held += money;
  return held;
}

// Where it came from, watched from the outside: the toll hub's notes (tolls and top-ups; the
// avatar cannot collect while the bus is driven, so no note comes and goes in one frame), every
// visitor's spending, the robot's intake, and the staff paid for.
struct MoneySources {
  int tolls = 0, paidByVisitors = 0, toRobot = 0, staffBought = 0;
  int lastTollNotes = 0;
  std::unordered_map<const Tourist*, int> visitorMoney;

  int total() const { return tolls + paidByVisitors + toRobot - staffBought; }

  void OnRobotMoney(int delta) {
    if (delta > 0) toRobot += delta;
  }
  void OnUnlocked(const std::any& record) {
    const auto* inst = std::any_cast<std::shared_ptr<RidesInst>>(&record);
    if (!inst || !*inst) return;
    for (const auto& slot : SlotBase::allSlots()) {
      if (!slot || slot->info().numSlot != (*inst)->numSlot) continue;
      eng::GameObject* spot = slot->objUnlocker();
      if (spot && spot->GetComponentInChildren<StaffUnlockProbe>(true) && (*inst)->payed == 0)
        staffBought += slot->info().cost;
    }
  }
  void Frame() {
    if (BusToller* toller = eng::FindObjectOfType<BusToller>()) {
      const MoneyMatrix* hub = toller->_moneyHub.get();
      const int notes = hub ? hub->cntCurMoney() : 0;
      if (notes > lastTollNotes && !GamingCenter::isIdleMode()) tolls += (notes - lastTollNotes) * 5;
      lastTollNotes = notes;
    }
    for (const auto& t : Tourist::lstAllTourists()) {
      if (!t) continue;
      auto [it, fresh] = visitorMoney.try_emplace(t.get(), t->money());
      if (!fresh && t->money() < it->second) paidByVisitors += it->second - t->money();
      it->second = t->money();
    }
  }
};

}  // namespace

TEST(ParkMoney, AddsUpEveryFrameThroughFiveLevelsAndTheirParkStays) {
  eng::Engine::Init(std::make_unique<eng::VirtualClock>(1.0 / 60.0));
  eng::Paths::SetContentDir(FF_CONTENT_DIR);
  const auto dir = std::filesystem::temp_directory_path() / ("ff_parkmoney_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  eng::Paths::SetPersistentDir(dir);
  eng::Prefs::Open(dir / "prefs.db");
  eng::Prefs::DeleteAll();
  eng::Random::Seed(9);
  VehicleBase::freeze = false;
  ASSERT_TRUE(eng::LoadScene("Scenes/Boot.json"));

  MoneySources src;
  MsgType::ROBOT_MONEY_CHANGE += calleeInt2Void::Of(&src, &MoneySources::OnRobotMoney);
  MsgType::RIDES_UNLOCKED += calleeObject2Void::Of(&src, &MoneySources::OnUnlocked);
  GameBot bot({.parkStay = 60, .lastLevel = 0, .out = nullptr});
  int frame = 0, firstMismatch = -1, held = 0, expected = 0;
  for (; frame < 60 * 60 * 20 && bot.levelsPassed() < 5; ++frame) {
    bot.Step();
    eng::Engine::Tick();
    src.Frame();
    held = MoneyHeld();
    expected = src.total();
    if (held != expected) {
      firstMismatch = frame;
      break;
    }
  }
  MsgType::ROBOT_MONEY_CHANGE -= calleeInt2Void::Of(&src, &MoneySources::OnRobotMoney);
  MsgType::RIDES_UNLOCKED -= calleeObject2Void::Of(&src, &MoneySources::OnUnlocked);
  EXPECT_EQ(firstMismatch, -1) << "at " << frame / 60.0f << " s: held " << held << ", came in " << expected
                               << " (tolls " << src.tolls << ", visitors " << src.paidByVisitors << ", robot "
                               << src.toRobot << ", staff " << src.staffBought << ")";
  EXPECT_GE(bot.levelsPassed(), 5);
  EXPECT_TRUE(BusParkModel::inst()->HasRidesUnlocked(101)) << "the bot invested in the gate";
  EXPECT_GT(src.tolls, 0);
  EXPECT_GT(src.paidByVisitors, 0);
  eng::Input::Clear();
  eng::Engine::Shutdown();
  eng::Prefs::Close();
}
