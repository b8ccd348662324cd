#pragma once
// Runs one bus level at a time: builds the level and the player's bus, places the level so that
// its finish meets the park entrance, starts and ends the run, and opens the play, settle and
// fail screens.
#include <string>
#include <vector>

#include "core/SingletonMonoBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"

class PathRoute;

class BusGameManager : public SingletonMonoBase<BusGameManager> {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  template <class F>
  static void Reflect(F& f) {
    f.Add("rookieLevel", &BusGameManager::rookieLevel)
        .Add("arrAllLvs", &BusGameManager::arrAllLvs)
        .Add("_tlEnd", &BusGameManager::_tlEnd);
  }

  void Awake() override;
  void OnDestroy() override;

  // Builds the current level with a fresh bus and opens the play screen; the run has not started.
  void InitGame();
  // Starts the run (once).
  void OnGameStart();
  // The bus as good as new at road distance `dis` after a crash; passengers and the level stay.
  void RebirthPlayer(float dis);
  void DestoryPlayer();
  void DestoryLevel();

  void OnBusEnd();
  void OnBusFail();
  void OnSettle();
  void OnBusChanged();
  void OnGameFail();

  // The level template used for level number `lv` (1: the introductory one).
  const eng::GameObject* LevelTemplateFor(int lv) const;
  const eng::PrefabRef* LevelRefFor(int lv) const;
  eng::GameObject* objPlayers() const { return _objPlayers.get(); }
  eng::GameObject* objLv() const { return _objLv.get(); }
  // The road of the level now built, or null.
  PathRoute* levelRoute() const;
  // The level's likes: one from each passenger who boards, one lost with each thrown out for
  // good; `delta` goes out on LIKE_CHANGE.
  int cntLike() const { return _cntLike; }
  void AddLike(int delta);

  static inline int gameLv = 1;
  static inline bool isStart = false;

  // The UI above shows these moments; it sets the hooks when its library loads.
  static inline void (*onBusRevived)() = nullptr;  // the revive offer's bus is back on the road
  static inline void (*onBusEnded)() = nullptr;    // the bus reached the end: no restart from here

  eng::PrefabRef rookieLevel;
  std::vector<eng::PrefabRef> arrAllLvs;
  eng::Ref<eng::GameObject> _tlEnd;

 private:
  void RecreatePlayer();
  // The bus built last, refitted in place when it is still the one in use; false when a new one
  // must be built.
  bool RefitPlayer();
  void InitLv();
  // The template and the road model of the level built before, once another level replaces it.
  void ReleaseBuiltLevel();
  void AlignLevel2End();
  void PutPlayerOnRoad(float dis);
  const eng::GameObject* PlayerCarTemplate() const;
  void OnGamePass();
  void AddHandlers();
  void RemoveHandlers();

  eng::Ref<eng::GameObject> _objPlayers;
  const eng::GameObject* _objPlayersTpl = nullptr;  // the template `_objPlayers` was built from
  eng::Ref<eng::GameObject> _objLv;
  std::string _lvTemplate, _lvRoadModel;  // what the level built last was made from
  int _cntLike = 0;
  double _beginTime = 0;
  bool _hasSettled = false;  // the level built last has been passed
};
