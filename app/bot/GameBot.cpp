#include "app/bot/GameBot.h"

#include <fmt/format.h>

#include "bus/BusGameManager.h"
#include "bus/PassengerMover.h"
#include "platform/core/Time.h"
#include "services/AdScreen.h"
#include "shell/GamingCenter.h"
#include "ui/FailWindow.h"
#include "ui/GamingWindow.h"
#include "ui/SettleWindow.h"
#include "ui/WindowManager.h"

GameBot::GameBot(Settings settings) : _settings(settings), _park(settings.parkStay) {}

void GameBot::Print(const std::string& line) const {
  if (!_settings.out) return;
  std::fprintf(_settings.out, "%s\n", line.c_str());
  std::fflush(_settings.out);
}

void GameBot::Step() {
  if (_tap.Step()) return;  // a tap lifts on the frame after it went down
  WatchLevel();
  if (_done) return;
  if (AdScreen* ad = AdScreen::showing) return WatchAd(*ad);
  if (WindowManager::IsOpened(WindowId::SETTLE)) return StepSettle();
  if (GamingCenter::isIdleMode()) {
    if (_driver.holding()) _driver.Reset();
    _park.Step(_tap);
    return;
  }
  if (const std::string stay = _park.LeftPark(); !stay.empty()) Print(stay);
  StepBus();
}

// An ad covers every window: the bot watches it to the end, then closes it if it stays.
void GameBot::WatchAd(AdScreen& ad) {
  if (ad.left() <= 0 && ad.btnClose()) _tap.Tap(ad.btnClose());
}

// A level counts from its first tap to its settle screen (or its fail screen).
void GameBot::WatchLevel() {
  if (GamingCenter::isIdleMode() || WindowManager::IsOpened(WindowId::SETTLE)) {
    if (_levelBuilt == 0) return;
    const int lv = _levelBuilt;
    _levelBuilt = 0;
    ++_levelsPassed;
    Print(fmt::format("level {}: passed, {:.0f} s", lv, _levelSeconds));
    if (_settings.lastLevel > 0 && lv >= _settings.lastLevel) _done = true;
    return;
  }
  if (BusGameManager::isStart) {
    if (_levelBuilt == 0) {
      _levelBuilt = BusGameManager::gameLv;
      _levelSeconds = 0;
    }
    _levelSeconds += eng::Time::deltaTime;
  }
  const bool failScreen = WindowManager::IsOpened(WindowId::FAIL);
  if (failScreen && !_wasFailScreen && _levelBuilt != 0) {
    ++_levelsFailed;
    Print(fmt::format("level {}: failed (nobody aboard at the finish), {:.0f} s", _levelBuilt, _levelSeconds));
    _levelBuilt = 0;
  }
  _wasFailScreen = failScreen;
}

void GameBot::StepBus() {
  if (BusGameManager::isStart) {
    _driver.Drive();
    return;
  }
  if (_driver.holding()) _driver.Reset();
  if (FailWindow* fail = WindowManager::GetWindow<FailWindow>(WindowId::FAIL)) {
    if (fail->panel()) _tap.Tap(fail->panel()->btnTryAgain);
    return;
  }
  GamingWindow* hud = GamingWindow::inst.get();
  if (!hud || hud->isStart() || !WindowManager::IsOpened(WindowId::MAIN)) return;
  _tap.Tap(hud, {0.5f, 0.75f});  // where the thumb rests
}

// The settle screen offers the next bus; the bot declines and goes on to the park.
void GameBot::StepSettle() {
  SettleWindow* win = WindowManager::GetWindow<SettleWindow>(WindowId::SETTLE);
  UISettleFrame* panel = win ? win->panel() : nullptr;
  if (!panel || !panel->visibleInHierarchy()) return;
  if (UIBusUnlockFrame* bus = panel->frmBus; bus && bus->visibleInHierarchy()) {
    if (_tap.Tap(bus->btnNoThanks) || _tap.Tap(bus->btnNext)) return;
  }
  _tap.Tap(panel->btnNext);
}
