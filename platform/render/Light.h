#pragma once
// The directional light: it shines along its transform's forward. The first enabled one lights
// the scene; the ambient term and the fog are in RenderSettings.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Light : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_color", &Light::_color).Add("_intensity", &Light::_intensity);
  }
  ~Light() override;
  static Light* main();  // null when there is none: only the ambient term lights the scene

  Color color() const { return _color; }
  void SetColor(Color c) { _color = c; }
  float intensity() const { return _intensity; }
  void SetIntensity(float i) { _intensity = i; }

  void OnEnable() override;
  void OnDisable() override;

 private:
  Color _color{1, 1, 1, 1};
  float _intensity = 1;
  int _index = -1;
};

// Scene-wide lighting and fog, read by the renderer every frame.
struct RenderSettings {
  // Hemisphere ambient: surfaces facing up get ambientLight, facing down ambientGround (when its
  // alpha is 0, ambientLight too), in between a blend.
  static inline Color ambientLight{0.4f, 0.4f, 0.4f, 1};
  static inline Color ambientGround{0, 0, 0, 0};
  // A sky gradient behind the scene, overhead → horizon, instead of the camera's clear colour.
  static inline bool sky = false;
  static inline Color skyTop{0.43f, 0.78f, 1, 1};
  static inline Color skyHorizon{0.85f, 0.95f, 1, 1};
  static inline bool fog = false;
  static inline Color fogColor{0.5f, 0.5f, 0.5f, 1};
  static inline float fogStartDistance = 0;  // linear fog: none up to here,
  static inline float fogEndDistance = 300;  // all fog from here on (depth along the camera's view)
  // False while an opaque screen covers the whole view: the 3D world is neither listed nor drawn
  // (a software renderer would otherwise draw the screen twice).
  static inline bool drawWorld = true;
};

// Sets RenderSettings from a scene when it is enabled.
class Environment : public Component {
 public:
  template <class F>
  static void Reflect(F& f) {
    f.Add("_ambientLight", &Environment::_ambientLight)
        .Add("_ambientGround", &Environment::_ambientGround)
        .Add("_sky", &Environment::_sky)
        .Add("_skyTop", &Environment::_skyTop)
        .Add("_skyHorizon", &Environment::_skyHorizon)
        .Add("_fog", &Environment::_fog)
        .Add("_fogColor", &Environment::_fogColor)
        .Add("_fogStart", &Environment::_fogStart)
        .Add("_fogEnd", &Environment::_fogEnd);
  }
  void OnEnable() override;

 private:
  Color _ambientLight{0.4f, 0.4f, 0.4f, 1};
  Color _ambientGround{0, 0, 0, 0};
  bool _sky = false;
  Color _skyTop{0.43f, 0.78f, 1, 1};
  Color _skyHorizon{0.85f, 0.95f, 1, 1};
  bool _fog = false;
  Color _fogColor{0.5f, 0.5f, 0.5f, 1};
  float _fogStart = 0;
  float _fogEnd = 300;
};

}  // namespace eng
