#include "app/bot/LevelPlaythrough.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

#include "app/bot/BusAutoDriver.h"
#include "bus/Bus.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/PassengerMover.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/UIRoot.h"
#include "ui/GamingWindow.h"
#include "ui/WinTool.h"
#include "ui/WindowManager.h"

namespace {

// The play screen of the level before is still up (the bot goes on without the settle screen):
// it goes first, so that the next level gets a fresh one waiting for its first touch.
void ClosePlayScreen() {
  if (!WindowManager::IsOpened(WindowId::MAIN)) return;
  WindowManager::Close(WindowId::MAIN);
  for (int i = 0; i < 120 && WindowManager::IsOpened(WindowId::MAIN); ++i) eng::Engine::Tick();
}

// The bot starts a level as a player does: it waits for the play screen and taps it where the
// thumb rests, low in the middle. False when there is no play screen to tap.
bool TapPlayScreen() {
  for (int i = 0; i < 120 && !WindowManager::IsOpened(WindowId::MAIN); ++i) eng::Engine::Tick();
  GamingWindow* hud = GamingWindow::inst.get();
  if (!hud || !WindowManager::IsOpened(WindowId::MAIN)) return false;
  const eng::Vec2 at = eng::UIRoot::inst().UIToScreen(hud->LocalToGlobal(hud->size() * eng::Vec2(0.5f, 0.75f)));
  eng::Input::FingerDown(0, at);
  eng::Engine::Tick();
  eng::Input::FingerUp(0, at);
  eng::Engine::Tick();
  return hud->isStart();
}

// Passengers aboard on a seat another one aboard holds too (seat indices past the last seat wrap
// round onto the first ones). `seats` is reused from frame to frame.
int SharedSeats(std::vector<int>& seats) {
  const Bus* bus = Bus::inst.get();
  const int n = bus && bus->conductor() ? bus->conductor()->slotCount() : 0;
  if (n == 0) return 0;
  seats.clear();
  for (auto& p : PassengerMover::allPassengers())
    if (p && (p->state() == PassengerState::ABOARD || p->state() == PassengerState::SIT))
      seats.push_back(p->idxSit() % n);
  std::sort(seats.begin(), seats.end());
  int shared = 0;
  for (size_t i = 0; i < seats.size(); ++i)
    if ((i > 0 && seats[i] == seats[i - 1]) || (i + 1 < seats.size() && seats[i] == seats[i + 1])) ++shared;
  return shared;
}

}  // namespace

std::string LevelPlaythroughResult::Line() const {
  char buf[192];
  std::snprintf(buf, sizeof buf, "level %d: %s, crashes %d, boarded %d, delivered %d%s%s%s, %.1f s", level,
                reachedEnd ? "reached the end" : "did not reach the end", crashes, boarded, delivered,
                sharedSeats ? ", seats shared" : "", failed ? " (failed: nobody aboard)" : "",
                settled ? ", settled" : "", static_cast<double>(seconds));
  return buf;
}

LevelPlaythroughResult LevelPlaythrough::Play(int level, float maxSeconds) {
  LevelPlaythroughResult r;
  r.level = level;
  BusGameManager* manager = BusGameManager::inst.get();
  if (!manager) return r;
  bool finished = false;
  calleeVoid onFinish([&] { finished = true; });
  MsgType::BUS_TERMINUS_FINISH += onFinish;
  calleeVoid onFail([&] { r.failed = true; });
  MsgType::GAME_FAIL += onFail;
  std::unordered_set<uint64_t> boarded;  // handles: index and generation
  std::vector<int> seats;

  BusGameManager::gameLv = level;
  VehicleBase::freeze = false;
  WinTool::RegisterWindows();  // the play screen; start-up registers it, the bot may run without start-up
  ClosePlayScreen();
  manager->InitGame();
  eng::Engine::Tick();
  if (!TapPlayScreen()) eng::Log::Warning("@LevelPlaythrough the tap on the play screen did not start level {}", level);
  BusAutoDriver driver;
  const float begin = eng::Time::time;
  bool wasCrashed = false;
  while (!finished && eng::Time::time - begin < maxSeconds) {
    driver.Drive();
    eng::Engine::Tick();
    const bool crashed = ExpressCar::inst && ExpressCar::inst->isCrashed();
    if (crashed && !wasCrashed) ++r.crashes;
    wasCrashed = crashed;
    for (auto& p : PassengerMover::allPassengers())
      if (p && (p->state() == PassengerState::ABOARD || p->state() == PassengerState::SIT))
        boarded.insert(uint64_t{p->handle().index} << 32 | p->handle().generation);
    r.sharedSeats = std::max(r.sharedSeats, SharedSeats(seats));
  }
  driver.Reset();
  // The passengers walk off through the toll gate; the level settles when the bus is empty.
  std::unordered_set<uint64_t> off;
  const float arrived = eng::Time::time;
  while (finished && !r.failed && !WindowManager::IsOpened(WindowId::SETTLE) &&
         eng::Time::time - arrived < SETTLE_WAIT) {
    for (auto& p : PassengerMover::allPassengers())
      if (p && p->state() == PassengerState::UNBOARD)
        off.insert(uint64_t{p->handle().index} << 32 | p->handle().generation);
    eng::Engine::Tick();
  }
  r.settled = WindowManager::IsOpened(WindowId::SETTLE);
  r.delivered = static_cast<int>(off.size());
  r.boarded = static_cast<int>(boarded.size());
  MsgType::BUS_TERMINUS_FINISH -= onFinish;
  MsgType::GAME_FAIL -= onFail;
  r.reachedEnd = finished;
  r.seconds = eng::Time::time - begin;
  return r;
}

bool LevelPlaythrough::ParseRange(const std::string& text, int& first, int& last) {
  int a = 0, b = 0;
  char tail = 0;
  if (std::sscanf(text.c_str(), "%d-%d%c", &a, &b, &tail) == 2 ||
      (std::sscanf(text.c_str(), "%d%c", &a, &tail) == 1 && (b = a))) {
    if (a < 1 || b < a) return false;
    first = a;
    last = b;
    return true;
  }
  return false;
}
