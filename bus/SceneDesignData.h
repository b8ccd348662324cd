#pragma once
#include <string>

#include "platform/core/Math.h"

// The look of one level theme: the road colour and the land's material.
struct SceneDesignData {
  template <class F>
  static void Reflect(F& f) {
    f.Add("colRoad", &SceneDesignData::colRoad).Add("matLand", &SceneDesignData::matLand);
  }
  eng::Color colRoad{1, 1, 1, 1};
  std::string matLand;  // a shared material's name
};
