#pragma once
// Gives each level its look: recolours the road's materials (the asphalt's, and the kerbs',
// pavements' and paint's named after it), swaps the land's material and sets the theme's sky, fog
// and ambient light.
#include <string>
#include <vector>

#include "bus/SceneDesignData.h"
#include "core/SingletonMonoBase.h"
#include "platform/core/Object.h"

class LevelInfo;
namespace eng {
class MeshRenderer;
}

class LevelThemer : public SingletonMonoBase<LevelThemer> {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_arrThemeData", &LevelThemer::_arrThemeData)
        .Add("_matRoad", &LevelThemer::_matRoad)
        .Add("_renderIdleWild", &LevelThemer::_renderIdleWild);
  }
  // Applies the level's theme (CITY when the level names none).
  void Init(const LevelInfo* info);

  std::vector<SceneDesignData> _arrThemeData;  // by theme value; entry 0 unused
  std::string _matRoad = "Road";
  eng::Ref<eng::MeshRenderer> _renderIdleWild;
};
