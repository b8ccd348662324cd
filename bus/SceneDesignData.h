#pragma once
#include <string>

#include "platform/core/Math.h"

// The look of one level theme: the road's colours (asphalt, kerbs, pavements, paint), the land's
// material, and the light: the sky gradient, the fog that fades the far road into the horizon
// colour, and the hemisphere ambient.
struct SceneDesignData {
  template <class F>
  static void Reflect(F& f) {
    f.Add("colRoad", &SceneDesignData::colRoad)
        .Add("matLand", &SceneDesignData::matLand)
        .Add("colKerb", &SceneDesignData::colKerb)
        .Add("colPavement", &SceneDesignData::colPavement)
        .Add("colMarking", &SceneDesignData::colMarking)
        .Add("colSkyTop", &SceneDesignData::colSkyTop)
        .Add("colSkyHorizon", &SceneDesignData::colSkyHorizon)
        .Add("fogRange", &SceneDesignData::fogRange)
        .Add("colAmbientSky", &SceneDesignData::colAmbientSky)
        .Add("colAmbientGround", &SceneDesignData::colAmbientGround);
  }
  eng::Color colRoad{1, 1, 1, 1};
  std::string matLand;  // a shared material's name
  eng::Color colKerb{0.85f, 0.83f, 0.78f, 1};
  eng::Color colPavement{0.8f, 0.78f, 0.74f, 1};
  eng::Color colMarking{0.95f, 0.95f, 0.95f, 1};
  eng::Color colSkyTop{0.43f, 0.78f, 1, 1};
  eng::Color colSkyHorizon{0.85f, 0.95f, 1, 1};
  eng::Vec2 fogRange{70, 190};  // metres from the camera: none before, all fog after
  eng::Color colAmbientSky{0.62f, 0.68f, 0.76f, 1};
  eng::Color colAmbientGround{0.45f, 0.42f, 0.38f, 1};
};
