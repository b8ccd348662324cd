#pragma once
// Runs the park as a whole: it rebuilds the visitors stored at the last exit, turns the bus
// passengers that reach the toll gate into visitors within a per-stay limit, tops up the first
// levels, keeps the counts the HUD shows, sends the player back to the bus when the park empties,
// thins the crowd out when the player leaves, and drives the park's save points.
#include <memory>

#include "core/SingletonMonoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"

struct TouristData;

class BusParkManager : public SingletonMonoBase<BusParkManager> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_objWild", &BusParkManager::_objWild).Add("_tfSpawn", &BusParkManager::_tfSpawn);
  }

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  // Once, when the game is entered, before the play mode is chosen.
  void Init();
  // `from`: 0 at start-up, 1 after a passed bus level.
  void EnterPark(int from);
  void ExitPark();

  // A bus passenger walked through the toll gate: it becomes a visitor, or dies beyond the limit.
  void Passenger2Tourist(eng::GameObject* objPassenger);
  // On the first bus levels a stay is filled up to its limit with visitors from the spawn point.
  void SpawnTourist4Rookie();
  // The per-stay limits of the bus level about to be driven (or just driven).
  static void ResetLimition();

  int cntTouristInPark() const { return _cntTouristInPark; }
  int cntTouristInCurLevel() const { return _cntTouristInCurLevel; }
  int cntTouristTotal() const { return _cntTouristTotal; }
  static int maxTouristJoinCnt() { return _maxTouristJoinCnt; }

  // Writes what is dirty; by the 5 s ticker only money and slot records, at the life-cycle save
  // points also the visit counter and the visitors.
  void AutoSave(bool byTicker);
  void OnAutoSaveTick() { AutoSave(true); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

  eng::Ref<eng::GameObject> _objWild;
  eng::Ref<eng::Transform> _tfSpawn;

 private:
  void InitTouristFromCached();
  static void ReserveNotes();
  void InstantiateTourist(const eng::Vec3& position, const eng::Quat& rotation, std::shared_ptr<TouristData> data);
  eng::GameObject* CreateTourist(const eng::Vec3& position, const eng::Quat& rotation);
  void OnTouristJoinPark();
  void OnTouristLeavePark();
  void OnApplyCheckingJoinBus();
  void RaiseCountChange();

  static inline int _maxTouristJoinCnt = 0;
  int _cntTouristInCurLevel = 0;
  int _cntTouristTotal = 0;
  int _cntTouristInPark = 0;
  int _applyCheckingJoinBus = 0;
  bool _hasInitTouristInCached = false;
  int _autoSaveTimer = 0;
};
