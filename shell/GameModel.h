#pragma once
// When the game was first started on this device, and whether this run is that first one.
#include <cstdint>

#include "core/SingletonBase.h"
#include "platform/core/WallClock.h"

class GameModel : public SingletonBase<GameModel> {
 public:
  // Once per run; later calls do nothing.
  void Init();
  // True when this run created the install time (the first run on the device).
  bool Is1stInitall() const { return _is1stInitall; }
  // Whole days since install, counting from 1: the first 24 hours are day 1. Unsigned arithmetic,
  // so a clock set back before the install time gives a very large day.
  uint32_t InstallDay() const;
  // The install time as a local date and time.
  eng::DateTime InstallDate() const;
  uint32_t installUtc() const { return _installUtc; }

 private:
  friend class SingletonBase<GameModel>;
  friend struct ModelTestAccess;  // tests start a fresh run
  GameModel() = default;
  void InitInstallUtc();

  bool _hasInit = false;
  uint32_t _installUtc = 0;
  bool _is1stInitall = false;
};
