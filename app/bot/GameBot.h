#pragma once
// The bot of `farefair --autoplay`: it plays the whole loop through the real screens as a player
// would. In bus mode it taps the play screen and drives; at the finish the passengers pay at the
// toll gate and the level settles by itself; on the settle screen it taps "No thanks" (or "next");
// in the park the park bot walks the avatar; the bus stop brings it back to the next level.
// It prints one line per level and one per park stay. A test and demo driver, not game logic.
#include <cstdio>
#include <string>

#include "app/bot/BusAutoDriver.h"
#include "app/bot/ParkBot.h"
#include "app/bot/UITapper.h"

class AdScreen;

class GameBot {
 public:
  struct Settings {
    float parkStay = 90;      // seconds of game time in the park before heading for the bus stop
    int lastLevel = 0;        // > 0: stop once this level has settled
    std::FILE* out = stdout;  // where the lines go; null for none
  };

  explicit GameBot(Settings settings);
  // Call once per frame before the engine's tick.
  void Step();
  // The last asked level has settled.
  bool done() const { return _done; }
  int levelsPassed() const { return _levelsPassed; }
  int levelsFailed() const { return _levelsFailed; }
  const ParkBot& park() const { return _park; }

 private:
  void StepBus();
  void StepSettle();
  void WatchAd(AdScreen& ad);
  void WatchLevel();
  void Print(const std::string& line) const;

  Settings _settings;
  UITapper _tap;
  BusAutoDriver _driver;
  ParkBot _park;
  int _levelBuilt = 0;  // level number of the bus level under way, 0 in the park
  float _levelSeconds = 0;
  int _levelsPassed = 0;
  int _levelsFailed = 0;
  bool _wasFailScreen = false;
  bool _done = false;
};
