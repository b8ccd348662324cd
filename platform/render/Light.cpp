/*
 * Keeps the enabled lights in one list, whose front is the main light, and copies an Environment's
 * values into the shared RenderSettings when it is enabled.
 */
#include "platform/render/Light.h"

#include "platform/core/Reflect.h"
#include "platform/render/detail/Registry.h"

namespace eng {

ENG_REGISTER_COMPONENT_AS(Light, "Light");
ENG_REGISTER_COMPONENT_AS(Environment, "Environment");

namespace {
std::vector<Light*>& Enabled() {
  static std::vector<Light*> list;
  return list;
}
}  // namespace

// Leaves no dangling pointer in the list when a light is destroyed.
Light::~Light() { detail::Unlist(Enabled(), this, &Light::_index); }
void Light::OnEnable() { detail::List(Enabled(), this, &Light::_index); }
void Light::OnDisable() { detail::Unlist(Enabled(), this, &Light::_index); }
Light* Light::main() { return Enabled().empty() ? nullptr : Enabled().front(); }

// Overwrites the shared values, so the last one enabled wins; disabling it restores nothing.
void Environment::OnEnable() {
  RenderSettings::ambientLight = _ambientLight;
  RenderSettings::ambientGround = _ambientGround;
  RenderSettings::sky = _sky;
  RenderSettings::skyTop = _skyTop;
  RenderSettings::skyHorizon = _skyHorizon;
  RenderSettings::fog = _fog;
  RenderSettings::fogColor = _fogColor;
  RenderSettings::fogStartDistance = _fogStart;
  RenderSettings::fogEndDistance = _fogEnd;
}

}  // namespace eng
