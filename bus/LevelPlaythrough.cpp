/*
 * Runs one level without a player: Play builds it, ticks once, starts it, then alternates one
 * driver step with one engine tick until the finish message or the time limit. Time is the
 * engine's own clock, so the limit counts game seconds.
 */
#include "bus/LevelPlaythrough.h"

#include <cstdio>

#include "bus/BusAutoDriver.h"
#include "bus/BusGameManager.h"
#include "bus/ExpressCar.h"
#include "bus/VehicleBase.h"
#include "core/MsgType.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

std::string LevelPlaythroughResult::Line() const {
  char buf[128];
  std::snprintf(buf, sizeof buf, "level %d: %s, crashes %d, %.1f s", level,
                reachedEnd ? "reached the end" : "did not reach the end", crashes, static_cast<double>(seconds));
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

  BusGameManager::gameLv = level;
  VehicleBase::freeze = false;
  manager->InitGame();
  eng::Engine::Tick();
  manager->OnGameStart();  // what the first touch on the play screen starts
  BusAutoDriver driver;
  const float begin = eng::Time::time;
  bool wasCrashed = false;
  while (!finished && eng::Time::time - begin < maxSeconds) {
    driver.Drive();
    eng::Engine::Tick();
    const bool crashed = ExpressCar::inst && ExpressCar::inst->isCrashed();
    // A crash lasts for many ticks, so only the change from not crashed to crashed is counted.
    if (crashed && !wasCrashed) ++r.crashes;
    wasCrashed = crashed;
  }
  driver.Reset();
  eng::Engine::Tick();
  // The callback refers to a local variable, so it must be removed before this method returns.
  MsgType::BUS_TERMINUS_FINISH -= onFinish;
  r.reachedEnd = finished;
  r.seconds = eng::Time::time - begin;
  return r;
}

bool LevelPlaythrough::ParseRange(const std::string& text, int& first, int& last) {
  int a = 0, b = 0;
  char tail = 0;
  // The trailing %c catches leftover text: "3-7" reads two values and passes, "3-7x" reads three
  // and fails. A lone "5" becomes the range 5 to 5.
  if (std::sscanf(text.c_str(), "%d-%d%c", &a, &b, &tail) == 2 || (std::sscanf(text.c_str(), "%d%c", &a, &tail) == 1 && (b = a))) {
    if (a < 1 || b < a) return false;
    first = a;
    last = b;
    return true;
  }
  return false;
}
