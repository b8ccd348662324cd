#pragma once
// Runs the park as a whole: its visitors, their counts and the park's save points. The mode
// switch tells it when the player enters and leaves the park.
#include "core/SingletonMonoBase.h"

class BusParkManager : public SingletonMonoBase<BusParkManager> {
 public:
  // Registers and loads the park model (the mode switch asks it for stored visitors).
  void Awake() override;
  // Once, when the game is entered, before the play mode is chosen.
  void Init();
  // `from`: 0 at start-up, 1 after a passed bus level.
  void EnterPark(int from);
  void ExitPark();

  // Writes what is dirty; by the 5 s ticker only money and slot records, at the life-cycle save
  // points also the visit counter and the visitors.
  void AutoSave(bool byTicker);
  void OnAutoSaveTick() { AutoSave(true); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

 private:
  int _autoSaveTimer = 0;
};
