#pragma once
#include "platform/core/Prefab.h"

enum class BUFF_TYPE : int { SHIELD = 0, AUTO_PILOT = 1 };

// A buff: what it does, for how long (0 or less: until ended), its effect and its value
// (the fixed speed of an auto-pilot).
struct BuffBaseData {
  template <class F>
  static void Reflect(F& f) {
    f.Add("type", &BuffBaseData::type)
        .Add("duration", &BuffBaseData::duration)
        .Add("prefabEffect", &BuffBaseData::prefabEffect)
        .Add("valueEffect", &BuffBaseData::valueEffect);
  }
  BUFF_TYPE type = BUFF_TYPE::SHIELD;
  float duration = 0;
  eng::PrefabRef prefabEffect;
  float valueEffect = 0;
};
