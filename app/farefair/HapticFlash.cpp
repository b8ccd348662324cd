/*
 * Keeps one colour and one strength for the screen flash: a pulse sets the colour and can raise
 * the strength, and Render draws it and lets it fade.
 */
#include "app/farefair/HapticFlash.h"

#include <algorithm>

#include "platform/core/Time.h"
#include "platform/render/Display.h"
#include "platform/render/Draw2D.h"

namespace ff {

// The hook and the engine both keep this object's address, so it must outlive them.
void HapticFlash::Install() {
  eng::Haptics::SetFlashHook([this](eng::HapticPulse p) { Flash(p); });
  eng::Engine::AddSystem(this, eng::kRenderOrder - 10);
}

void HapticFlash::Flash(eng::HapticPulse pulse) {
  const bool fail = pulse == eng::HapticPulse::Failure;
  _color = fail ? eng::Color{1, 0.2f, 0.15f, 1} : eng::Color{1, 1, 1, 1};
  _alpha = std::max(_alpha, fail ? 0.35f : pulse == eng::HapticPulse::MediumImpact ? 0.16f : 0.08f);
}

void HapticFlash::Render() {
  if (_alpha <= 0) return;
  eng::Color c = _color;
  c.a = _alpha;
  eng::Draw2D::DrawRect({0, 0, static_cast<float>(eng::Screen::width), static_cast<float>(eng::Screen::height)}, c);
  // The rate is fixed: a flash of 0.35 lasts 0.12 s, one of 0.16 about 0.055 s.
  _alpha = std::max(0.0f, _alpha - eng::Time::unscaledDeltaTime / FADE_SEC * 0.35f);
}

}  // namespace ff
