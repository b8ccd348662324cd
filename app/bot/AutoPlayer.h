#pragma once
// The bot of `farefair --autoplay` in the running game: it taps the play screen to start each bus
// level as a player does, then drives with BusAutoDriver. A test and demo driver, not game logic.
#include "app/bot/BusAutoDriver.h"
#include "platform/core/Math.h"

class AutoPlayer {
 public:
  // Call once per frame before the engine's tick.
  void Step();

 private:
  BusAutoDriver _driver;
  bool _tapDown = false;
  eng::Vec2 _tapAt{0};
};
