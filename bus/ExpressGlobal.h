#pragma once
// Scene-wide bus-mode tuning and the last crash point and direction every crash effect pushes
// away from.
#include <string>
#include <vector>

#include "core/SingletonMonoBase.h"
#include "platform/core/Math.h"
#include "platform/core/Prefab.h"

class ExpressGlobal : public SingletonMonoBase<ExpressGlobal> {
 public:
  // Puts back the statics a run changed (at engine shutdown).
  static void ResetStatics();
  static constexpr float VELOCITY = 20.0f;
  static constexpr float MIN_DISTANCE_CRASH = 40.0f;
  static constexpr float ITEM_DESTORY_DELAY = 3.0f;
  static constexpr float TIME_RECOVER = 3.0f;

  template <class F>
  static void Reflect(F& f) {
    f.Add("forceThrowPack", &ExpressGlobal::forceThrowPack)
        .Add("drag", &ExpressGlobal::drag)
        .Add("_arrChars", &ExpressGlobal::_arrChars)
        .Add("prefabsPassenger", &ExpressGlobal::prefabsPassenger)
        .Add("anmCtrlPassenger", &ExpressGlobal::anmCtrlPassenger)
        .Add("anmCtrlTourist", &ExpressGlobal::anmCtrlTourist);
  }

  // A random character template from the pool (null when the pool is empty).
  const eng::PrefabRef* prefabRandomed() const;

  static inline eng::Vec3 lastCrashPos{0};
  static inline eng::Vec3 lastCrashDirection{0};
  static inline bool isRecord = false;

  eng::Vec3 forceThrowPack{0};
  float drag = 0;
  std::vector<eng::PrefabRef> _arrChars;
  eng::PrefabRef prefabsPassenger;
  std::string anmCtrlPassenger;  // animation controller resources
  std::string anmCtrlTourist;
};
